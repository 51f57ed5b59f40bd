// The screens of the real game scene over the real content, headless, while the autoplay bot plays:
// the first-play hand over a fresh prefs file and never again in a later process, the gear that opens
// the settings without starting play and a toggle that stores its setting, and the level labels and
// the "+N" by the coin label through a won level and into the next, and a top HUD (coins, level
// label, honey bar, settings gear) that never covers the character or the pool in the play view, nor
// the stick the character.
//
// A game boots its modules once per process, so each play-through runs in a child process (as a real
// start of the game would): the child prints what it saw on stderr and exits 0 when all of it was
// right; the parent matches the summary, so a failure shows it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextLabel.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/events/Subscriptions.h"
#include "game/audio/AudioSettings.h"
#include "game/player/Player.h"
#include "game/prefs/PrefsEntries.h"
#include "game/screens/CoinGainPopup.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/LevelNumberText.h"
#include "game/screens/MainCanvas.h"
#include "game/screens/OnboardingHand.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/SettingsToggle.h"
#include "game/screens/WinCanvas.h"
#include "tests/game/cameras/CameraView.h"

namespace {

using namespace Brisklet::Game;
using Brisklet::Tavoro::Common::LevelStartEvent;
using Brisklet::Tavoro::Common::Menu;

bool Shown(const Engine::Component* component) {
    return component && component->gameObject().activeInHierarchy();
}

Engine::Vector2 Centre(const Engine::Transform& object) {
    const Engine::Rect rect = Engine::RectTransform::ScreenRectOf(object.gameObject());
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

// The text of the level label inside a screen.
std::string LevelLabel(const Engine::Component* screen) {
    const auto* number = screen ? screen->GetComponentInChildren<LevelNumberText>(true) : nullptr;
    return number ? number->levelText->text : "";
}

// The screen rectangle (pixels, y up, as RectTransform's) of a box given by its corners in an
// object's local space, as the camera pose shows it.
Engine::Rect ScreenRectOfBox(const CameraTest::View& view, const Engine::Transform& object,
                             Engine::Vector3 low, Engine::Vector3 high) {
    const auto w = static_cast<float>(Engine::Screen::width()),
               h = static_cast<float>(Engine::Screen::height());
    float x0 = w, y0 = h, x1 = 0.0f, y1 = 0.0f;
    for (float x : {low.x, high.x})
        for (float y : {low.y, high.y})
            for (float z : {low.z, high.z}) {
                const CameraTest::ScreenPoint p = view.Project(object.TransformPoint({x, y, z}));
                x0 = std::min(x0, p.x * w);
                x1 = std::max(x1, p.x * w);
                y0 = std::min(y0, (1.0f - p.y) * h);
                y1 = std::max(y1, (1.0f - p.y) * h);
            }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Ends a child process: the summary on stderr, exit code 0 when ok.
[[noreturn]] void Report(bool ok, const std::string& summary) {
    std::fprintf(stderr, "%s\n", summary.c_str());
    std::fflush(nullptr);
    _exit(ok ? 0 : 1);
}

// Counts the levels whose play started. It listens from a run's first frame (when the buses exist)
// and stops before that run quits.
struct PlayStarts {
    int count = 0;
    void OnStart(Engine::Object*, const LevelStartEvent&) { ++count; }
    Brisklet::Tavoro::Common::EventBus::Subscriptions<&PlayStarts::OnStart> subscriptions{this};
};

// A fresh data folder and prefs file per test; the runs play the real content with the bot.
class GameScreensInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() / ("honey_screens_" + std::string(test->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("HONEY_DATA_DIR", folder.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    /// Plays the game until afterFrame quits (or levels have ended), the bot steering unless it idles
    /// in play; the run's exit code.
    int Play(std::function<void()> afterFrame, int levels = 1, bool botIdlesInPlay = false) {
        HoneyVac::AppSettings settings;
        settings.levels = levels;
        settings.botIdlesInPlay = botIdlesInPlay;
        settings.prefsPath = PrefsPath();
        settings.afterFrame = std::move(afterFrame);
        ::testing::internal::CaptureStdout();
        const int exitCode = HoneyVac::HeadlessGame(settings).Run();
        output = ::testing::internal::GetCapturedStdout();
        return exitCode;
    }
    std::string PrefsPath() const { return (folder / "prefs.json").string(); }
    std::string PrefsText() const {
        std::ifstream in(PrefsPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Child bodies: each plays, then reports and exits.

    /// A fresh game until the bot's first move has ended the hint.
    [[noreturn]] void PlayUntilTheHandIsLearnt() {
        int shown = 0, shownWhileMoving = 0;
        bool learnt = false;
        const int exitCode = Play([&] {
            const auto* hint = Engine::GameObject::FindObjectOfType<OnboardingHand>(true);
            if (!hint) return;
            if (hint->IsShowing()) {
                ++shown;
                if (hint->joystick->Direction().Magnitude() >= hint->moveThreshold) ++shownWhileMoving;
            } else if (shown > 0 && OnboardingHand::Done.Value()) {
                learnt = true;
                Engine::Application::Quit();
            }
        });
        Report(exitCode == 0 && shown > 0 && shownWhileMoving == 0 && learnt,
               "hand shown in " + std::to_string(shown) + " frames, " + std::to_string(shownWhileMoving) +
                   " of them while moving, learnt: " + (learnt ? "yes" : "no") + "\n" + output);
    }

    /// 120 frames with the stick up.
    [[noreturn]] void PlayWithTheStickUp() {
        int withStick = 0, shown = 0;
        const int exitCode = Play([&] {
            const auto* hint = Engine::GameObject::FindObjectOfType<OnboardingHand>(true);
            if (!hint || !Shown(hint->joystick.get())) return;
            if (hint->IsShowing()) ++shown;
            if (++withStick == 120) Engine::Application::Quit();
        });
        Report(exitCode == 0 && withStick == 120 && shown == 0, "stick up for " + std::to_string(withStick) +
                                                                    " frames, hand shown in " +
                                                                    std::to_string(shown) + "\n" + output);
    }

    /// Taps the gear and the music toggle as soon as the main screen is up, then lets the bot go on
    /// until play starts.
    [[noreturn]] void TapTheGearAndTheMusicToggle() {
        PlayStarts starts;
        int frame = -1;  // frames since the main screen came up with the gear
        Engine::Vector2 gear, music;
        bool openAfterGear = false, mainWhileOpen = false, closedBeforePlay = false;
        float timeScaleWhileOpen = -1.0f;
        std::string musicLabel;
        const int exitCode = Play([&] {
            auto* settings = Engine::GameObject::FindObjectOfType<SettingsPanel>(true);
            if (frame < 0) {
                if (!Shown(Menu<MainCanvas>::Instance()) || !Shown(settings)) return;
                starts.subscriptions.Enable();
            }
            switch (++frame) {
                case 0:
                    gear = Centre(*settings->transform().Find("Gear"));
                    Engine::Input::FeedPointerDown(1, gear);
                    return;
                case 1:
                    Engine::Input::FeedPointerUp(1, gear);
                    return;
                case 2:
                    openAfterGear = settings->IsOpen();
                    music = Centre(*settings->transform().Find("Panel/Window/Music"));
                    Engine::Input::FeedPointerDown(1, music);
                    return;
                case 3:
                    Engine::Input::FeedPointerUp(1, music);
                    return;
                case 4:
                    musicLabel = settings->GetComponentInChildren<SettingsToggle>(true)->label->text;
                    timeScaleWhileOpen = Engine::Time::timeScale();
                    mainWhileOpen =
                        Shown(Menu<MainCanvas>::Instance()) && starts.count == 0 && settings->IsOpen();
                    return;
                default:
                    // The bot's tap on the main screen lands on the backdrop and closes the panel; its
                    // next tap starts play.
                    if (!settings->IsOpen() && !closedBeforePlay) closedBeforePlay = starts.count == 0;
                    if (starts.count == 0) return;
                    starts.subscriptions.Disable();
                    Engine::Application::Quit();
            }
        });
        const bool musicOff = !AudioSettings::MusicOn();
        Report(exitCode == 0 && openAfterGear && mainWhileOpen && musicLabel == "Music: off" && musicOff &&
                   timeScaleWhileOpen == 0.0f && closedBeforePlay && starts.count == 1,
               std::string("open after the gear: ") + (openAfterGear ? "yes" : "no") +
                   ", main screen and no play while open: " + (mainWhileOpen ? "yes" : "no") +
                   ", time scale while open: " + std::to_string(timeScaleWhileOpen) + ", label '" +
                   musicLabel + "', music stored off: " + (musicOff ? "yes" : "no") +
                   ", closed before play: " + (closedBeforePlay ? "yes" : "no") +
                   ", plays started: " + std::to_string(starts.count) + "\n" + output);
    }

    /// Level 1 to its win and into level 2's play, watching the level labels and the coin popup.
    [[noreturn]] void PlayALevelAndTheNext() {
        std::string gameLevel1, winLevel1, gameLevel2, firstPopup;
        int coinsAtFirstPopup = -1;
        bool won = false, popupWentAway = false;
        const int exitCode = Play(
            [&] {
                const auto* game = Menu<GameCanvas>::Instance();
                const auto* win = Menu<WinCanvas>::Instance();
                if (Shown(win)) {
                    won = true;
                    if (winLevel1.empty()) winLevel1 = LevelLabel(win);
                }
                if (Shown(game)) {
                    std::string& label = won ? gameLevel2 : gameLevel1;
                    if (label.empty()) label = LevelLabel(game);
                    if (won) Engine::Application::Quit();
                }
                const auto* popup = Engine::GameObject::FindObjectOfType<CoinGainPopup>(true);
                if (!popup || won) return;
                if (Shown(popup->popupText.get())) {
                    if (!firstPopup.empty()) return;
                    firstPopup = popup->popupText->text;
                    coinsAtFirstPopup = PrefsEntries::Coin.Value();
                } else if (!firstPopup.empty()) {
                    popupWentAway = true;
                }
            },
            2);
        // A fresh game's first dollars are its whole balance.
        const std::string balance = "+" + std::to_string(coinsAtFirstPopup);
        Report(exitCode == 0 && gameLevel1 == "Level 1" && winLevel1 == "Level 1" &&
                   gameLevel2 == "Level 2" && coinsAtFirstPopup > 0 && firstPopup == balance && popupWentAway,
               "game '" + gameLevel1 + "', win '" + winLevel1 + "', next game '" + gameLevel2 +
                   "'; first popup '" + firstPopup + "' at balance " + balance +
                   ", went away: " + (popupWentAway ? "yes" : "no") + "\n" + output);
    }

    /// On a frame of the play view (after any blend): the first HUD piece found over the character or
    /// the pool, with where; "" when they are clear or the view is not the play one. Counts the frame.
    /// Within the meadow's last 4.5 m the view backs away no further than the ground allows, so the
    /// pool's far rim may reach the top row there: the pool is checked only inside poolWithin metres.
    static std::string HudCovering(int& frames, float poolWithin = 12.0f) {
        const auto* game = Menu<GameCanvas>::Instance();
        const auto* brain = Engine::GameObject::FindObjectOfType<Engine::CameraBrain>();
        const auto* player = Engine::GameObject::FindObjectOfType<Player>();
        const Engine::GameObject* pool = Engine::GameObject::Find("Pool");
        if (!Shown(game) || !brain || !player || !pool || !brain->ActiveVirtualCamera() ||
            brain->ActiveVirtualCamera()->gameObject().name() != "Play" || brain->IsBlending())
            return "";
        ++frames;
        const CameraTest::View view(brain->ShownPose());
        const Engine::Rect character =
            ScreenRectOfBox(view, player->transform(), {-0.45f, 0.0f, -0.45f}, {0.45f, 1.8f, 0.45f});
        const Engine::Rect honey =
            ScreenRectOfBox(view, pool->transform(), {-1.9f, 0.0f, -1.9f}, {1.9f, 0.4f, 1.9f});
        const Engine::Transform* level = game->transform().Find("Level");
        const Engine::Transform* bar = game->transform().Find("HoneyBar");
        // The stick sits low on the screen: only the character walks under it.
        for (auto [piece, hud] : {std::pair{"coins", Engine::GameObject::Find("Hud")},
                                  std::pair{"settings gear", Engine::GameObject::Find("Gear")},
                                  std::pair{"level label", level ? &level->gameObject() : nullptr},
                                  std::pair{"honey bar", bar ? &bar->gameObject() : nullptr},
                                  std::pair{"stick", Engine::GameObject::Find("Stick")}}) {
            if (!hud || !hud->activeInHierarchy()) continue;
            const Engine::Rect r = Engine::RectTransform::ScreenRectOf(*hud);
            const bool low = std::string(piece) == "stick";
            const Engine::Vector3 at = player->transform().position();
            const bool poolChecked = !low && std::max(std::fabs(at.x), std::fabs(at.z)) < poolWithin;
            for (auto [what, rect] : {std::pair{"character", character}, std::pair{"pool", honey}})
                if ((poolChecked || std::string(what) == "character") && Overlap(r, rect)) {
                    return std::string(piece) + " covers the " + what + " at play frame " +
                           std::to_string(frames) + ", character at " + std::to_string(at.x) + "," +
                           std::to_string(at.z) + " (top " + std::to_string(rect.y + rect.height) +
                           ", bottom " + std::to_string(rect.y) + ", hud " + std::to_string(r.y) + " to " +
                           std::to_string(r.y + r.height) + ")";
                }
        }
        return "";
    }

    /// Two levels with the bot, checking every frame of the play view that the top HUD's pieces
    /// miss the character's and the pool's screen rectangles.
    [[noreturn]] void PlayWatchingTheHud() {
        int frames = 0;
        std::string first;
        const int exitCode = Play(
            [&] {
                const std::string covered = HudCovering(frames);
                if (first.empty()) first = covered;
            },
            2);
        Report(exitCode == 0 && frames > 1000 && first.empty(),
               "play frames " + std::to_string(frames) + ", covered: " + (first.empty() ? "none" : first) +
                   "\n" + output);
    }

    /// Level 1 with the stick steering the character to each corner of the meadow in turn (the bot
    /// only taps through the screens), checking the HUD on every frame of the play view.
    [[noreturn]] void WalkToTheCornersWatchingTheHud() {
        constexpr float Corner = 11.5f, Near = 1.0f, GiveUpSeconds = 8.0f;
        const Engine::Vector3 corners[] = {
            {-Corner, 0, -Corner}, {-Corner, 0, Corner}, {Corner, 0, Corner}, {Corner, 0, -Corner}};
        int frames = 0, next = 0, reached = 0;
        float onLeg = 0.0f;
        std::string first;
        const int exitCode = Play(
            [&] {
                const std::string covered = HudCovering(frames, 7.5f);
                if (first.empty()) first = covered;
                auto* stick = Engine::GameObject::FindObjectOfType<Engine::Joystick>();
                const auto* player = Engine::GameObject::FindObjectOfType<Player>();
                if (frames == 0 || !stick || !player) return;
                const Engine::Vector3 to = corners[next] - player->transform().position();
                const float distance = std::hypot(to.x, to.z);
                onLeg += Engine::Time::unscaledDeltaTime();
                if (distance < Near || onLeg > GiveUpSeconds) {
                    reached += distance < Near;
                    onLeg = 0.0f;
                    if (++next == 4) {
                        stick->SetValue({0, 0});
                        Engine::Application::Quit();
                        return;
                    }
                }
                // Within a metre the stick eases off, so the character stops in the corner.
                const float push = std::min(1.0f, distance);
                stick->SetValue({to.x / distance * push, to.z / distance * push});
            },
            1, true);
        Report(exitCode == 0 && reached >= 3 && first.empty(),
               "corners reached " + std::to_string(reached) + ", play frames " + std::to_string(frames) +
                   ", covered: " + (first.empty() ? "none" : first) + "\n" + output);
    }

    std::filesystem::path folder;
    std::string output;  ///< what the latest run printed
};

TEST_F(GameScreensInPlay, TheFirstPlayShowsTheHandUntilTheBotMovesAndALaterProcessNeverShowsIt) {
    EXPECT_EXIT(PlayUntilTheHandIsLearnt(), ::testing::ExitedWithCode(0),
                "hand shown in [1-9][0-9]* frames, 0 of them while moving, learnt: yes");
    EXPECT_NE(PrefsText().find("\"Onboarding.Done\""), std::string::npos) << PrefsText();
    EXPECT_EXIT(PlayWithTheStickUp(), ::testing::ExitedWithCode(0),
                "stick up for 120 frames, hand shown in 0\n");
}

TEST_F(GameScreensInPlay, TheGearOpensTheSettingsWithoutStartingPlayAndTheMusicToggleStoresItsSetting) {
    EXPECT_EXIT(
        TapTheGearAndTheMusicToggle(), ::testing::ExitedWithCode(0),
        "open after the gear: yes, main screen and no play while open: yes, time scale while open: "
        "0[.]0+, label 'Music: off', music stored off: yes, closed before play: yes, plays started: 1");
    EXPECT_NE(PrefsText().find("\"Settings.Music\""), std::string::npos) << PrefsText();
}

TEST_F(GameScreensInPlay, TheLevelLabelsFollowTheLevelsAndCoinGainsPopUpByTheCoinLabel) {
    EXPECT_EXIT(PlayALevelAndTheNext(), ::testing::ExitedWithCode(0),
                "game 'Level 1', win 'Level 1', next game 'Level 2'; first popup '[+][1-9][0-9]*' at balance "
                "[+][1-9][0-9]*, went away: yes");
}

TEST_F(GameScreensInPlay, TheTopHudNeverCoversTheCharacterOrThePoolInPlay) {
    EXPECT_EXIT(PlayWatchingTheHud(), ::testing::ExitedWithCode(0),
                "play frames [1-9][0-9]{3,}, covered: none\n");
}

TEST_F(GameScreensInPlay, TheHudAndTheStickStayClearOfTheCharacterInEveryCornerOfTheMeadow) {
    EXPECT_EXIT(WalkToTheCornersWatchingTheHud(), ::testing::ExitedWithCode(0),
                "corners reached [34], play frames [1-9][0-9]{2,}, covered: none\n");
}

}  // namespace
