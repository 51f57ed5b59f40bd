/*
 * Start hides the stick's canvas, then Update polls PlayStartBlocker each frame and, on a press
 * that counts, swaps the screens and shows that canvas.
 */
#include "game/screens/MainCanvas.h"

#include "engine/content/TypeRegistry.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/PlayStartBlocker.h"

namespace Brisklet::Game {

void MainCanvas::RegisterType(Engine::TypeRegistry& registry) {
    RegisterMenuFields(registry.Component<MainCanvas>("MainCanvas").Inherit<Tavoro::Common::Menu<>>())
        .Field("moveCanvas", &MainCanvas::moveCanvas)
        .Required();
}

void MainCanvas::Start() {
    moveCanvas->SetActive(false);
}

void MainCanvas::Update() {
    // A press on blocked UI or a swallowed one leaves this screen up.
    if (!PlayStartBlocker::PressStartsPlay()) return;
    Menu<GameCanvas>::Open();
    moveCanvas->SetActive(true);
}

}  // namespace Brisklet::Game
