#pragma once
// A level's look beyond its objects: while the level is there the main camera clears to the theme's
// sky colour; the colour it had before comes back when the level goes. A theme template places one
// beside its decoration (flowers, tufts, fences in the theme's colours).
//
//   { "type": "LevelTheme", "skyColor": "#f4b77a" }
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class Camera;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class LevelTheme final : public Engine::Behaviour {
public:
    /// Designer-set: the colour behind the world.
    Engine::Color skyColor{0.55f, 0.75f, 0.95f, 1.0f};

    /// Describes the type to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Color _before;
};

}  // namespace Brisklet::Game
