#pragma once
// The game scene's screens under one menu manager on the fixture's screen canvas: the main screen
// (opened first), the game screen with its three buy buttons, labels and images, and the win and die
// screens with their buttons; a coin manager pays for the purchases.
#include "engine/ui/Image.h"
#include "framework/flow/MenuManager.h"
#include "game/economy/CoinManager.h"
#include "game/screens/DieCanvas.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/MainCanvas.h"
#include "game/screens/WinCanvas.h"
#include "tests/game/support/GameFixture.h"

namespace GameTest {

class ScreenFixture : public GameFixture {
protected:
    Brisklet::Game::MainCanvas* mainCanvas = nullptr;
    Brisklet::Game::GameCanvas* gameCanvas = nullptr;
    Brisklet::Game::WinCanvas* winCanvas = nullptr;
    Brisklet::Game::DieCanvas* dieCanvas = nullptr;
    Engine::Button* capacityButton = nullptr;
    Engine::Button* speedButton = nullptr;
    Engine::Button* sizeButton = nullptr;
    Engine::GameObject* moveCanvas = nullptr;

    void SetUp() override;
    /// Opens the game screen and lets its first frame pass.
    void OpenGameScreen();

private:
    template <class T>
    T* AddMenu(Engine::GameObject& menus, const char* name);
    Engine::Button* AddBuyButton(const char* name, Engine::Vector2 center,
                                 Engine::Ref<Engine::TextLabel>& text, Engine::Ref<Engine::Image>& image);
};

}  // namespace GameTest
