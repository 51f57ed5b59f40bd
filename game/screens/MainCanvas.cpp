#include "game/screens/MainCanvas.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Input.h"
#include "game/screens/GameCanvas.h"

namespace Brisklet::Game {

void MainCanvas::RegisterType(Engine::TypeRegistry& registry) {
    RegisterMenuFields(registry.Component<MainCanvas>("MainCanvas").Inherit<Tavoro::Common::Menu<>>())
        .Field("moveCanvas", &MainCanvas::moveCanvas);
}

void MainCanvas::Start() {
    moveCanvas->SetActive(false);
}

void MainCanvas::Update() {
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    Menu<GameCanvas>::Open();
    moveCanvas->SetActive(true);
}

}  // namespace Brisklet::Game
