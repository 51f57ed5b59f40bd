/*
 * Builds the screens in code, with no prefab involved. SetUp needs the base fixture's screen
 * object, so the base SetUp runs first. It then creates the menus object inactive, hangs the four
 * screens and their widgets below it, wires the listeners and the manager's list, and activates it
 * last, so nothing under it is active before its references are set. OpenGameScreen relies on that
 * finished setup.
 */
#include "tests/game/screens/ScreenFixture.h"

namespace GameTest {

using namespace Brisklet::Game;

template <class T>
T* ScreenFixture::AddMenu(Engine::GameObject& menus, const char* name) {
    return Engine::GameObject::Create(name, &menus.transform())->AddComponent<T>();
}

// Fills the caller's text and image references as well as returning the button. The upgrade panel
// must already exist, since the button is parented to it.
Engine::Button* ScreenFixture::AddBuyButton(const char* name, Engine::Vector2 center,
                                            Engine::Ref<Engine::TextLabel>& text,
                                            Engine::Ref<Engine::Image>& image) {
    Engine::Button* button = AddButton(gameCanvas->upgradePanel->transform(), name, center);
    text = AddLabel(button->transform(), "Price");
    // Without this the label lying over the button could take the press meant for the button.
    text->raycastTarget = false;
    image = button->GetComponent<Engine::Image>();
    return button;
}

void ScreenFixture::SetUp() {
    GameFixture::SetUp();
    Engine::GameObject::Create("Coins")->AddComponent<CoinManager>();
    Engine::GameObject* menus = Engine::GameObject::Create("Menus", &screen->transform(), false);
    auto* manager = menus->AddComponent<Brisklet::Tavoro::Common::MenuManager>();

    mainCanvas = AddMenu<MainCanvas>(*menus, "Main");
    // The joystick hangs from the screen and not from the menus, so it can stay visible once the
    // main screen is hidden.
    moveCanvas = Engine::GameObject::Create("Joystick", &screen->transform());
    mainCanvas->moveCanvas = moveCanvas;

    gameCanvas = AddMenu<GameCanvas>(*menus, "Game");
    gameCanvas->upgradePanel = Engine::GameObject::Create("UpgradePanel", &gameCanvas->transform(), false);
    gameCanvas->capacityButtonPrice = 100;
    gameCanvas->speedButtonPrice = 100;
    gameCanvas->sizeButtonPrice = 100;
    capacityButton =
        AddBuyButton("Capacity", {200, 300}, gameCanvas->capacityText, gameCanvas->capacityImage);
    speedButton = AddBuyButton("Speed", {540, 300}, gameCanvas->speedText, gameCanvas->speedImage);
    sizeButton = AddBuyButton("Size", {880, 300}, gameCanvas->sizeText, gameCanvas->sizeImage);
    gameCanvas->sizeButton = sizeButton;
    capacityButton->onClick.AddListener<&GameCanvas::PlayerChangeCapacityButton>(gameCanvas);
    speedButton->onClick.AddListener<&GameCanvas::PlayerChangeSpeedButton>(gameCanvas);
    sizeButton->onClick.AddListener<&GameCanvas::PlayerChangeSizeButton>(gameCanvas);

    winCanvas = AddMenu<WinCanvas>(*menus, "Win");
    winCanvas->nextLevelButton = AddButton(winCanvas->transform(), "Next", {540, 600});
    dieCanvas = AddMenu<DieCanvas>(*menus, "Die");
    dieCanvas->tryAgainButton = AddButton(dieCanvas->transform(), "TryAgain", {540, 900});

    manager->menus = {mainCanvas, gameCanvas, winCanvas, dieCanvas};
    manager->hasInitialMenu = true;
    // Index 0 is the main screen in the list above, so reordering that list changes which screen
    // opens first.
    manager->initialMenuIndex = 0;
    menus->SetActive(true);
}

void ScreenFixture::OpenGameScreen() {
    Brisklet::Tavoro::Common::Menu<GameCanvas>::Open();
    // SetUp creates this panel inactive, and the buy buttons under it cannot show until it is
    // switched on.
    gameCanvas->upgradePanel->SetActive(true);
    Step();
}

}  // namespace GameTest
