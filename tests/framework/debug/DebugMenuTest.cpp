// The debug menu's actions, called through its template's buttons and
// directly: the level list and the loads it asks for, the UI toggle, deleting
// the saves, and the two announcements.
#include <gtest/gtest.h>

#include <filesystem>

#include "DebugFixture.h"
#include "engine/content/Prefab.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "framework/events/DebugMenuClosedEvent.h"
#include "framework/events/DebugMenuOpenedEvent.h"
#include "framework/events/Subscriptions.h"

namespace {

namespace Common = Brisklet::Tavoro::Common;
using Common::DebugMenu;
using Strings = std::vector<std::string>;

class DebugMenuTest : public HoneyTest::DebugFixture {
protected:
    DebugMenu* menu = nullptr;

    /// Opens the framework's menu template and runs its first frame (the level list).
    void OpenMenu() {
        menu = Engine::Instantiate<DebugMenu>(Engine::Ref<Engine::Prefab>(
            Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Resources/DebugMenu")));
        // A fatal assertion leaves only this helper, before the Step; the calling test itself
        // carries on.
        ASSERT_NE(menu, nullptr);
        runtime->Step();
    }
    /// Clicks the centre of the named button of the menu (rects as in the template).
    void Click(const char* button) {
        // Screen pixels with y growing upwards, on the default 1080 x 1920 screen. They must
        // follow the template when a button moves there. A name not listed taps nothing and
        // reports nothing here, so it shows up only in the caller's expectations.
        const std::pair<const char*, Engine::Vector2> centres[] = {
            {"LoadLevel", {800, 1550}}, {"NextLevel", {300, 1350}},   {"Reload", {800, 1350}},
            {"ToggleUI", {300, 1150}},  {"DeleteSaves", {800, 1150}}, {"Close", {550, 950}}};
        for (auto [name, at] : centres)
            if (std::string(name) == button) Tap(at);
    }
};

TEST_F(DebugMenuTest, TheLevelListNumbersEveryLevelAndItsButtonsAskTheLoader) {
    OpenMenu();
    EXPECT_EQ(menu->levelDropdown->options, (Strings{"1", "2", "3", "4", "5"}));
    // The value is a zero-based position while the labels count from one, so value 2 shows "3" and
    // the loader receives "index 2". The recorded text has no " new" or " reload" suffix, which
    // means the menu passed no isReload value.
    menu->levelDropdown->SetValue(2);  // the option "3"
    Click("LoadLevel");
    Click("NextLevel");
    Click("Reload");
    EXPECT_EQ(loader->calls, (Strings{"index 2", "next", "reload"}));
}

TEST_F(DebugMenuTest, LoadLevelWithIndexDoesNothingWithoutLevels) {
    // Has to be set before OpenMenu, whose first frame builds the list from this count.
    database->count = 0;
    OpenMenu();
    EXPECT_TRUE(menu->levelDropdown->options.empty());
    menu->LoadLevelWithIndex();
    EXPECT_TRUE(loader->calls.empty());
}

TEST_F(DebugMenuTest, ToggleUIHidesAndShowsEveryCanvasOnActiveObjects) {
    auto* game = Engine::GameObject::Create("GameCanvas")->AddComponent<Engine::Canvas>();
    // The last argument makes the object inactive while its canvas component stays enabled, so the
    // later check can tell whether the toggle skipped it.
    auto* hidden = Engine::GameObject::Create("Inactive", nullptr, false)->AddComponent<Engine::Canvas>();
    OpenMenu();
    Click("ToggleUI");
    EXPECT_FALSE(DebugMenu::UIEnabled());
    EXPECT_FALSE(game->enabled());
    EXPECT_FALSE(menu->GetComponent<Engine::Canvas>()->enabled());  // the menu's own canvas too
    EXPECT_TRUE(hidden->enabled());                                 // not on an active object
    // Called directly because the menu's own canvas is disabled by now. It also puts the
    // process-wide flag back for the tests that follow.
    menu->ToggleUI();
    EXPECT_TRUE(DebugMenu::UIEnabled());
    EXPECT_TRUE(game->enabled());
    EXPECT_TRUE(menu->GetComponent<Engine::Canvas>()->enabled());
}

TEST_F(DebugMenuTest, DeleteSavesEmptiesThePrefsFile) {
    const auto file = std::filesystem::temp_directory_path() / "honey-debug-menu-prefs.json";
    std::filesystem::remove(file);
    Engine::Preferences::SetFilePath(file.string());
    Engine::Preferences::SetInt("Coin", 120);
    Engine::Preferences::SetString("LastLevel", "3");
    ASSERT_TRUE(Engine::Preferences::Save());
    OpenMenu();
    Click("DeleteSaves");  // the store is handed to its writer at the end of the frame
    ASSERT_TRUE(Engine::Preferences::Store().WaitForWrites());
    Engine::PrefsStore onDisk(file.string());
    EXPECT_FALSE(onDisk.HasKey("Coin"));
    EXPECT_FALSE(onDisk.HasKey("LastLevel"));
    std::filesystem::remove(file);
}

struct Announcements {
    std::vector<std::string> seen;
    void OnOpened(Engine::Object* sender, const Common::DebugMenuOpenedEvent& e) {
        Note("opened", sender, e);
    }
    void OnClosed(Engine::Object* sender, const Common::DebugMenuClosedEvent& e) {
        Note("closed", sender, e);
    }
    void Note(const char* what, Engine::Object* sender, const Common::DebugMenuEventBase& e) {
        seen.push_back(std::string(what) + (sender == e.DebugMenu.get() ? " by itself" : " by another"));
    }
    Common::EventBus::Subscriptions<&Announcements::OnOpened, &Announcements::OnClosed> subscriptions{this};
};

TEST_F(DebugMenuTest, ItAnnouncesItsOpeningAndItsClosingWithItselfAsSenderAndMember) {
    Announcements listener;
    listener.subscriptions.Enable();
    OpenMenu();
    Click("Close");
    EXPECT_EQ(All<DebugMenu>().size(), 0u);
    listener.subscriptions.Disable();
    EXPECT_EQ(listener.seen, (Strings{"opened by itself", "closed by itself"}));
}

}  // namespace
