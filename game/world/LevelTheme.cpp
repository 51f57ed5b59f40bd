/*
 * Swaps the main camera's background colour on enable and restores it on disable, on the
 * remembered camera even if another is main by then.
 */
#include "game/world/LevelTheme.h"

#include "engine/content/TypeRegistry.h"
#include "engine/graphics/Camera.h"

namespace Brisklet::Game {

void LevelTheme::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelTheme>("LevelTheme")
        .Inherit<Engine::Behaviour>()
        .Field("skyColor", &LevelTheme::skyColor);
}

void LevelTheme::OnEnable() {
    Engine::Camera* camera = Engine::Camera::main();
    _camera = camera;
    if (!camera) return;
    // Read before the overwrite, or the restore would bring back the theme's own colour.
    _before = camera->backgroundColor();
    camera->SetBackgroundColor(skyColor);
}

void LevelTheme::OnDisable() {
    if (Engine::Camera* camera = _camera.get()) camera->SetBackgroundColor(_before);
    _camera = nullptr;
}

}  // namespace Brisklet::Game
