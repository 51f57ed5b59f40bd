// Menus under one manager: the initial menu, switching order, the one-open-menu
// rule, class-level Open/Close and the one-registration-per-type rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/flow/Menu.h"

namespace {

using Brisklet::Tavoro::Common::Menu;
using Brisklet::Tavoro::Common::MenuManager;
using Engine::GameObject;
using Moments = std::vector<std::string>;

// Outlives a single test, so the fixture clears it in SetUp, and the test that reads it without
// the fixture clears it itself.
Moments g_moments;

// Logs each open and close of a menu together with its object's active flag at that moment. An
// entry such as "Win:close(inactive)" therefore shows that the object was already hidden when the
// event fired.
template <class T>
void Record(Menu<T>& menu, const std::string& label) {
    // The label is captured by value because the listeners outlive this call. Keeping only the
    // pointer for what is enough, as the callers pass string literals.
    auto note = [label](const char* what) {
        return [label, what](T& m) {
            g_moments.push_back(label + ":" + what +
                                (m.gameObject().activeSelf() ? "(active)" : "(inactive)"));
        };
    };
    menu.OpenEvent.AddListener(note("open"));
    menu.CloseEvent.AddListener(note("close"));
}

class MainMenu : public Menu<MainMenu> {};
class WinMenu : public Menu<WinMenu> {};
class DieMenu : public Menu<DieMenu> {};

class MenuManagerTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and this order matters: the runtime
    // comes before the objects, and the canvas before the manager and the menus made on it. The
    // canvas is created inactive, so the manager can be given its menus before it starts in
    // Start().
    Engine::Runtime runtime{{.frameTime = 0.02f}};
    GameObject* canvas = GameObject::Create("Canvas", nullptr, false);
    MenuManager* manager = canvas->AddComponent<MenuManager>();
    MainMenu* mainMenu = AddMenu<MainMenu>("Main");
    WinMenu* winMenu = AddMenu<WinMenu>("Win");
    DieMenu* dieMenu = AddMenu<DieMenu>("Die");

    void SetUp() override { g_moments.clear(); }
    // Runs from the member initialisers above, so it may use nothing declared after the canvas.
    // The menu sits under the still inactive canvas.
    template <class T>
    T* AddMenu(const std::string& label) {
        T* menu = GameObject::Create(label, &canvas->transform())->AddComponent<T>();
        Record(*menu, label);
        return menu;
    }
    // Fills in the manager's fields first and activates the canvas last, since activation is what
    // makes the manager hide the menus and open the initial one.
    void Start(bool hasInitialMenu, int initialMenuIndex = 0) {
        manager->menus = {mainMenu, winMenu, dieMenu};
        manager->hasInitialMenu = hasInitialMenu;
        manager->initialMenuIndex = initialMenuIndex;
        canvas->SetActive(true);
    }
    // Empties the log as it returns it, so each expectation covers only what happened since the
    // previous call.
    Moments Take() { return std::exchange(g_moments, {}); }
    std::vector<bool> Shown() const {
        return {mainMenu->gameObject().activeSelf(), winMenu->gameObject().activeSelf(),
                dieMenu->gameObject().activeSelf()};
    }
};

TEST_F(MenuManagerTest, StartHidesEveryMenuAndOpensTheInitialOneOnce) {
    Start(true, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Take(), (Moments{"Win:open(active)"}));
    EXPECT_EQ(manager->ActiveMenu(), winMenu);
    // Win is open already, so asking for it again must add no second open moment, neither at once
    // nor in the following frame.
    Menu<WinMenu>::Open();
    runtime.Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(MenuManagerTest, WithoutInitialMenuAllAreHidden) {
    // The index is deliberately a usable one: with hasInitialMenu false it must have no effect.
    Start(false, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(manager->ActiveMenu(), nullptr);
    EXPECT_TRUE(Take().empty());
}

TEST_F(MenuManagerTest, SwitchingHidesAndClosesTheOldMenuBeforeShowingAndOpeningTheNew) {
    Start(true, 0);
    // Drops the open moment of the initial menu, so that the next check sees the switch alone.
    Take();
    Menu<DieMenu>::Open();
    EXPECT_EQ(Take(), (Moments{"Main:close(inactive)", "Die:open(active)"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    Menu<WinMenu>::Close();  // closes whichever menu is open
    EXPECT_EQ(Take(), (Moments{"Die:close(inactive)"}));
    EXPECT_EQ(manager->ActiveMenu(), nullptr);
    Menu<WinMenu>::Close();  // nothing open: nothing happens
    EXPECT_TRUE(Take().empty());
}

TEST_F(MenuManagerTest, AMenuOpenedFromACloseEventIsClosedInTurnAndOnlyOneStaysOpen) {
    Start(true, 0);
    // Runs in the middle of the switch from Main to Win. Die is opened completely inside Main's
    // close event; the outer switch then has to notice that Die is open and close it before it
    // opens Win.
    mainMenu->CloseEvent.AddListener([](MainMenu&) { Menu<DieMenu>::Open(); });
    Take();
    Menu<WinMenu>::Open();
    EXPECT_EQ(Take(), (Moments{"Main:close(inactive)", "Die:open(active)", "Die:close(inactive)",
                               "Win:open(active)"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(manager->ActiveMenu(), winMenu);
}

TEST_F(MenuManagerTest, ACloseEventThatOpensTheRequestedMenuOpensItOnce) {
    Start(true, 0);
    // Here the nested call already opens the menu that the outer call is heading for. The outer
    // call must find Win open and stop, or a second "Win:open(active)" would be logged.
    mainMenu->CloseEvent.AddListener([](MainMenu&) { Menu<WinMenu>::Open(); });
    Take();
    Menu<WinMenu>::Open();
    EXPECT_EQ(Take(), (Moments{"Main:close(inactive)", "Win:open(active)"}));
    EXPECT_EQ(manager->ActiveMenu(), winMenu);
    Menu<DieMenu>::Close();  // the listener opens Win while it is already open: nothing more
    EXPECT_EQ(Take(), (Moments{"Win:close(inactive)"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(MenuManagerTest, InstanceFindsAMenuThatNeverWasActive) {
    Start(false);
    // Without an initial menu Die stays hidden, so the lookup has to work for a menu whose object
    // is inactive.
    EXPECT_EQ(Menu<DieMenu>::Instance(), dieMenu);
    EXPECT_EQ(MenuManager::Instance(), manager);
}

TEST_F(MenuManagerTest, ADuplicateManagerOrMenuRemovesItsOwnComponent) {
    Start(true, 0);
    auto* secondManager = GameObject::Create("Second")->AddComponent<MenuManager>();
    GameObject* twinObject = GameObject::Create("Twin");
    auto* twin = twinObject->AddComponent<MainMenu>();
    // The refs are taken while both duplicates still exist and compare equal to null once they are
    // destroyed. The raw pointers would dangle after the step and could not be checked.
    Engine::Ref<MenuManager> secondRef = secondManager;
    Engine::Ref<MainMenu> twinRef = twin;
    runtime.Step();
    EXPECT_EQ(secondRef, nullptr);
    EXPECT_EQ(twinRef, nullptr);
    // Only the duplicate component goes; the object that carried it stays and remains active.
    EXPECT_TRUE(twinObject->activeSelf());
    EXPECT_EQ(MenuManager::Instance(), manager);
    EXPECT_EQ(Menu<MainMenu>::Instance(), mainMenu);
}

TEST(MenuWithoutManagerTest, OpenAndCloseDoNothing) {
    Engine::Runtime runtime;
    auto* win = GameObject::Create("Win")->AddComponent<WinMenu>();
    Record(*win, "Win");
    // No fixture clears the log here, so moments left by an earlier test have to be removed by
    // hand.
    g_moments.clear();
    Menu<WinMenu>::Open();
    Menu<WinMenu>::Close();
    // Die has neither a manager nor an instance in this test, which must be as harmless as lacking
    // the manager alone.
    Menu<DieMenu>::Open();
    EXPECT_TRUE(g_moments.empty());
    EXPECT_TRUE(win->gameObject().activeSelf());
}

TEST(MenuWithoutMenuTest, OpeningAMissingMenuKeepsTheOpenOne) {
    Engine::Runtime runtime;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, false);
    auto* manager = canvas->AddComponent<MenuManager>();
    auto* win = GameObject::Create("Win", &canvas->transform())->AddComponent<WinMenu>();
    manager->menus = {win};
    manager->hasInitialMenu = true;
    canvas->SetActive(true);
    // No DieMenu exists, so the request has to be dropped before the open menu is closed;
    // otherwise no menu would be left on screen.
    Menu<DieMenu>::Open();
    EXPECT_EQ(manager->ActiveMenu(), win);
    EXPECT_TRUE(win->gameObject().activeSelf());
}

}  // namespace
