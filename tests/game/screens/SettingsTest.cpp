// The settings over the main screen: the gear and the panel never start play while any other press
// still does (the game's own settings template too, with a tap on Done pressed and released in one
// frame), the toggles store their setting and show it, the open panel holds game time and shows the
// draw quality.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/DrawQuality.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "framework/flow/FlowTypes.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/AudioTypes.h"
#include "game/audio/GameAudioListener.h"
#include "game/screens/PlayStartBlocker.h"
#include "game/screens/QualityLabel.h"
#include "game/screens/ScreenTypes.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/SettingsToggle.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using namespace Brisklet::Game;
using Brisklet::Tavoro::Common::MenuManager;

// A gear at the top right and, above the screens, a panel with a full-screen backdrop and the three
// toggles wired to the game's sound listener, as the game scene has them.
class SettingsTest : public GameTest::ScreenFixture {
protected:
    PlayStartBlocker* blocker = nullptr;
    SettingsPanel* settings = nullptr;
    Engine::Button* gear = nullptr;
    Engine::Button* backdrop = nullptr;
    // Kept in the order music, sound, haptics; the cases in the toggle test use the same indices.
    Engine::Button* toggles[3] = {};

    void SetUp() override {
        ScreenFixture::SetUp();
        auto* audio = Engine::GameObject::Create("Audio")->AddComponent<GameAudioListener>();
        Engine::GameObject* root = Engine::GameObject::Create("Settings", &screen->transform());
        // Sits on the root above both the gear and the panel, so presses on either fall under this
        // one blocker.
        blocker = root->AddComponent<PlayStartBlocker>();
        settings = root->AddComponent<SettingsPanel>();
        gear = AddButton(root->transform(), "Gear", {1000, 1840});
        gear->onClick.AddListener<&SettingsPanel::Open>(settings);
        // Created inactive, so the settings start closed and the toggles built inside first become
        // active when the panel opens.
        settings->panel = Engine::GameObject::Create("Panel", &root->transform(), false);
        backdrop = AddButton(settings->panel->transform(), "Backdrop", {540, 960});
        // Centred on (540, 960) at 1080 by 1920, it spans x from 0 to 1080 and y from 0 to 1920,
        // so a tap beside the toggles lands on it and closes the panel.
        backdrop->GetComponent<Engine::RectTransform>()->sizeDelta = {1080, 1920};
        backdrop->onClick.AddListener<&SettingsPanel::Close>(settings);
        toggles[0] = AddToggle("Music", SettingsToggle::Setting::Music, 1100);
        // The click goes to the audio listener, which turns the stored setting over; the
        // SettingsToggle on the button shows the result.
        toggles[0]->onClick.AddListener<&GameAudioListener::ToggleMusic>(audio);
        toggles[1] = AddToggle("Sound", SettingsToggle::Setting::Sound, 950);
        toggles[1]->onClick.AddListener<&GameAudioListener::ToggleSound>(audio);
        toggles[2] = AddToggle("Haptics", SettingsToggle::Setting::Haptics, 800);
        toggles[2]->onClick.AddListener<&GameAudioListener::ToggleHaptics>(audio);
        // Lets the new components have a frame before a test presses anything.
        Step();
    }

    // The fields are filled in after the component is added, which works because the closed panel
    // keeps the toggle inactive until the settings open.
    Engine::Button* AddToggle(const char* caption, SettingsToggle::Setting setting, float y) {
        Engine::Button* button = AddButton(settings->panel->transform(), caption, {540, y});
        auto* toggle = button->gameObject().AddComponent<SettingsToggle>();
        toggle->setting = setting;
        toggle->caption = caption;
        toggle->label = AddLabel(button->transform(), "Label");
        // The caption lies on the button, so it must not take the press meant for the button.
        toggle->label->raycastTarget = false;
        return button;
    }

    static const std::string& Label(const Engine::Button* toggle) {
        return toggle->GetComponent<SettingsToggle>()->label->text;
    }
    // Either sign counts as a start: another menu than the main screen is active, or the stick has
    // come up.
    bool PlayStarted() const {
        return MenuManager::Instance()->ActiveMenu() != mainCanvas || moveCanvas->activeSelf();
    }
};

TEST_F(SettingsTest, TheGearAndThePanelNeverStartPlayWhileAPressElsewhereStillDoes) {
    Click(*gear);
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_TRUE(settings->panel->activeSelf());
    EXPECT_FALSE(PlayStarted()) << "the gear's press";
    Click(*toggles[0]);
    EXPECT_FALSE(PlayStarted()) << "a toggle's press";
    // The lowest toggle is centred at y 800, so this point at y 300 meets nothing but the
    // backdrop. The same tap once more, with the panel closed, must start play, which shows that
    // it is the settings that held the press back.
    Tap({540, 300});  // on the backdrop: closes the panel
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_FALSE(PlayStarted()) << "the backdrop's press";
    Tap({540, 300});
    EXPECT_TRUE(PlayStarted()) << "the first press off the settings";
    EXPECT_EQ(MenuManager::Instance()->ActiveMenu(), gameCanvas);
}

// With the blocker off, one press on the gear does both things. This shows that the blocker is
// what keeps play from starting, and that the gear works without it.
TEST_F(SettingsTest, ADisabledBlockerLetsItsPressesStartPlay) {
    blocker->SetEnabled(false);
    Click(*gear);
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_TRUE(PlayStarted());
}

TEST_F(SettingsTest, EachToggleTurnsItsStoredSettingOverAndShowsIt) {
    struct Case {
        const char* caption;
        // Points at the static getter of the stored setting, so the loop checks what was saved as
        // well as what the toggle shows.
        bool (*stored)();
    };
    const Case cases[] = {{"Music", &AudioSettings::MusicOn},
                          {"Sound", &AudioSettings::SoundOn},
                          {"Haptics", &AudioSettings::HapticsOn}};
    Click(*gear);
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const std::string caption = c.caption;
        const auto* toggle = toggles[i]->GetComponent<SettingsToggle>();
        const auto* image = toggles[i]->GetComponent<Engine::Image>();
        EXPECT_EQ(Label(toggles[i]), caption + ": on");
        EXPECT_EQ(image->color, toggle->onColor) << caption;
        Click(*toggles[i]);
        EXPECT_FALSE(c.stored()) << caption;
        EXPECT_EQ(Label(toggles[i]), caption + ": off");
        EXPECT_EQ(image->color, toggle->offColor) << caption;
        for (int other = 0; other < 3; ++other) {
            if (other == i) continue;
            // The toggles are turned off in order, so those before i are already off and those
            // after it still on. At i = 1, Music must read false and Haptics true.
            EXPECT_EQ(cases[other].stored(), other > i) << caption << " leaves the others";
        }
    }
    // A second click must turn the setting back on, as the loop has covered just the way from on
    // to off.
    Click(*toggles[1]);
    EXPECT_TRUE(AudioSettings::SoundOn());
    EXPECT_EQ(Label(toggles[1]), "Sound: on");
}

TEST_F(SettingsTest, TheTogglesShowTheStoredSettingsWhenThePanelOpens) {
    // Changed behind the toggles' backs, after they were built but before the panel opens, so the
    // labels can be right only if opening reads the stored values.
    AudioSettings::SetMusicOn(false);
    AudioSettings::SetHapticsOn(false);
    Click(*gear);
    EXPECT_EQ(Label(toggles[0]), "Music: off");
    EXPECT_EQ(Label(toggles[1]), "Sound: on");
    EXPECT_EQ(Label(toggles[2]), "Haptics: off");
}

TEST_F(SettingsTest, TheOpenPanelHoldsGameTimeUntilItClosesOrItsScreenGoes) {
    // A half instead of the usual 1 tells putting the old scale back apart from simply setting it
    // to 1.
    Engine::Time::SetTimeScale(0.5f);
    settings->Open();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    const float before = Engine::Time::time();
    StepSeconds(0.5f);
    // Frames went by, but at scale 0 they add nothing to game time, so the two readings must match
    // exactly.
    EXPECT_EQ(Engine::Time::time(), before);
    settings->Close();
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f) << "the scale found at Open comes back";

    settings->Open();
    // Switching the object off while the panel is open has to close it as Close does; otherwise
    // the game would be left standing at time scale 0.
    settings->gameObject().SetActive(false);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_FALSE(settings->panel->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);

    settings->gameObject().SetActive(true);
    // Without the pause option, opening must leave the scale as it found it.
    settings->pauseWhileOpen = false;
    settings->Open();
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
}

// The game's settings template (assets/Prefabs/SettingsPanel) over the main screen.
class SettingsContentTest : public GameTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The template holds engine, interface, flow, screen and audio components, so these
        // registrations come before it is loaded.
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(types);
        Engine::RegisterUiTypes(types);
        Brisklet::Tavoro::Common::RegisterFlowTypes(types);
        RegisterScreenTypes(types);
        RegisterAudioTypes(types);
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) + "/assets"));
        auto* prefab = Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Prefabs/SettingsPanel");
        ASSERT_NE(prefab, nullptr);
        Engine::GameObject* root = Engine::Instantiate(*prefab, &screen->transform());
        ASSERT_NE(root, nullptr);
        settings = root->GetComponent<SettingsPanel>();
        std::vector<Engine::Button*> buttons;
        // The true asks for inactive objects as well; Done sits in the closed panel and would be
        // missed without it.
        root->GetComponentsInChildren(buttons, true);
        // The buttons are found by object name. If the template renames one, its pointer stays
        // null, which is why the tests assert the pointers before using them.
        for (Engine::Button* button : buttons) {
            if (button->gameObject().name() == "Gear") gear = button;
            if (button->gameObject().name() == "Done") done = button;
        }
        Step();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        // Closed after the fixture's own teardown, because the database is shared by the whole
        // process and the next test opens its own folder.
        Engine::AssetDatabase::Global().Close();
    }
    bool PlayStarted() const {
        return MenuManager::Instance()->ActiveMenu() != mainCanvas || moveCanvas->activeSelf();
    }

    SettingsPanel* settings = nullptr;
    Engine::Button* gear = nullptr;
    Engine::Button* done = nullptr;
};

TEST_F(SettingsContentTest, AQuickTapOnDoneClosesThePanelWithoutStartingPlay) {
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(gear, nullptr);
    ASSERT_NE(done, nullptr);
    Click(*gear);
    ASSERT_TRUE(settings->IsOpen());
    // Measured once the panel is open, so the point comes from the button as it is laid out on the
    // screen.
    const Engine::Vector2 onDone = done->GetComponent<Engine::Image>()->ScreenRect().center();
    // Press and release are both fed before the one Step, under the same pointer number, so the
    // button meets the whole tap in a single frame.
    Engine::Input::FeedPointerDown(1, onDone);
    Engine::Input::FeedPointerUp(1, onDone);
    Step();
    EXPECT_FALSE(settings->IsOpen()) << "the tap reached Done";
    // The panel is hidden by the end of that frame, yet the press that closed it must still count
    // as one on the settings.
    EXPECT_FALSE(PlayStarted()) << "Done's press";
    Tap({540, 300});
    EXPECT_TRUE(PlayStarted()) << "the next press off the settings";
}

TEST_F(SettingsContentTest, OpeningThePanelShowsTheDrawQualityTheGamePicked) {
    ASSERT_NE(gear, nullptr);
    std::vector<QualityLabel*> labels;
    settings->gameObject().GetComponentsInChildren(labels, true);
    // Fatal, since labels[0] is read below; it also holds the template to a single quality label.
    ASSERT_EQ(labels.size(), 1u);
    Engine::DrawQuality::Set("medium", 0.75f, 0.5f);  // two shares that differ, so each is read from its own
    // The quality is set before the panel opens, and opening is what brings it into the text: 0.75
    // becomes 75% for render and 0.5 becomes 50% for honey.
    Click(*gear);
    EXPECT_EQ(labels[0]->label->text, "Quality: medium (render 75%, honey 50%)");
    // The draw quality is global state, so it is put back for the tests that follow.
    Engine::DrawQuality::Reset();
}

}  // namespace
