// The hidden corner trigger (development builds only): the press sequence
// against the unscaled clock, the radius, sleeping while a menu is open, the
// corners, the game's override menu, the start-up entry and the frame-number
// variable that opens the menu for screenshots.
#include <gtest/gtest.h>

#include "DebugFixture.h"

#if HONEY_DEVELOPMENT_BUILD
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/debug/DebugMenuSecretTrigger.h"

namespace {

using Brisklet::Tavoro::Common::DebugMenu;
using Brisklet::Tavoro::Common::DebugMenuSecretTrigger;
using Engine::Vector2;

constexpr Vector2 TopLeft = HoneyTest::NearTopLeft;

class TriggerTest : public HoneyTest::DebugFixture {
protected:
    DebugMenuSecretTrigger* trigger = nullptr;

    void SetUp() override {
        DebugFixture::SetUp();
        trigger = Engine::GameObject::Create("Trigger")->AddComponent<DebugMenuSecretTrigger>();
    }
    static int Menus() { return static_cast<int>(All<DebugMenu>().size()); }
};

TEST_F(TriggerTest, FivePressesWithinTwoSecondsOpenTheMenuAndSpreadOverThreeTheyDoNot) {
    Taps(4, TopLeft, 0.75f);  // 0, 0.75, 1.5, 2.25 s: the first has expired by the fourth
    Tap(TopLeft);             // 3.0 s: four presses within the window
    EXPECT_EQ(Menus(), 0);
    // Outlasts the two-second window, so no press from the spread-out run counts toward the next
    // five.
    runtime->StepSeconds(2.5f);
    Taps(5, TopLeft, 0.45f);  // 1.8 s from first to last
    EXPECT_EQ(Menus(), 1);
    EXPECT_FALSE(trigger->enabled());
}

TEST_F(TriggerTest, TheClockIsRealTimeSoTimeScaleDoesNotStretchTheWindow) {
    // Were presses timed by game time, the five would span more than two seconds and the menu
    // would stay shut.
    Engine::Time::SetTimeScale(2.0f);  // 1.8 s of real time is 3.6 s of game time
    Taps(5, TopLeft, 0.45f);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Menus(), 1);
}

TEST_F(TriggerTest, PressesOutsideTheRadiusAreIgnoredAndDoNotResetTheCount) {
    // Three presses count here and two at the end, making five; the four between add nothing. The
    // corner is (0, 1920): (100, 1920) lies 100 px away and is refused, while (70, 1850) is 70 px
    // off on both axes, about 99 px, and counts.
    Taps(3, TopLeft);
    Taps(2, {100, 1920});  // exactly the radius away: outside
    Taps(2, {540, 960});
    EXPECT_EQ(Menus(), 0);
    Taps(2, {70, 1850});  // 86 px away
    EXPECT_EQ(Menus(), 1);
}

TEST_F(TriggerTest, WhileAMenuIsOpenPressesCountForNothingAndAfterItClosesCountingStartsAgain) {
    Taps(5, TopLeft);
    ASSERT_EQ(Menus(), 1);
    // Had these four been kept, the first tap after closing would already be the fifth; instead
    // four more leave the menu shut and only the next one opens it.
    Taps(4, TopLeft);
    All<DebugMenu>().front()->CloseDebugMenu();
    runtime->Step();
    EXPECT_EQ(Menus(), 0);
    EXPECT_TRUE(trigger->enabled());
    Taps(4, TopLeft);
    EXPECT_EQ(Menus(), 0);
    Tap(TopLeft);
    EXPECT_EQ(Menus(), 1);
}

TEST_F(TriggerTest, EachPivotIsItsCornerOfTheScreen) {
    // Unequal sides, swapped from the default, expose mixed-up axes; y grows upward, so the top
    // corners have y = 1080.
    Engine::Screen::SetSize(1920, 1080);
    using P = decltype(trigger->pivot);
    const std::pair<P, Vector2> corners[] = {{P::TopLeft, {0, 1080}},
                                             {P::TopRight, {1920, 1080}},
                                             {P::BottomLeft, {0, 0}},
                                             {P::BottomRight, {1920, 0}}};
    for (auto [pivot, corner] : corners) {
        trigger->pivot = pivot;
        EXPECT_EQ(trigger->GetPivotPosition(), corner);
    }
    // The loop leaves pivot at BottomRight, its last row, and (1900, 20) is about 28 px from that
    // corner.
    Taps(5, {1900, 20});  // the bottom-right corner opens it
    EXPECT_EQ(Menus(), 1);
}

class OverrideTriggerTest : public TriggerTest {
protected:
    // SetUp calls this to choose the folder before the trigger is made, so the same tap sequence
    // runs against the game's assets.
    const char* Folder() const override { return "override"; }
};

TEST_F(OverrideTriggerTest, TheGamesOverrideMenuIsOpenedWhenItExists) {
    Taps(5, TopLeft);
    ASSERT_EQ(Menus(), 1);
    EXPECT_EQ(All<DebugMenu>().front()->gameObject().name(), "GameDebugMenu");
}

using StartupTest = HoneyTest::DebugFixture;

// No trigger is added by hand in this fixture, so the one found after Start comes from the
// start-up entry.
TEST_F(StartupTest, StartupMakesOneTriggerFromItsTemplateKeptAcrossSceneLoads) {
    Brisklet::Tavoro::Common::InstallDebugMenuTrigger();
    runtime->Start();
    const auto triggers = All<DebugMenuSecretTrigger>();
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers.front()->gameObject().scene(), Engine::SceneManager::DontDestroyOnLoadScene());
    Taps(5, TopLeft);
    EXPECT_EQ(All<DebugMenu>().size(), 1u);
}

/// Sets HONEY_DEBUG_MENU_AT_FRAME for the life of the guard.
struct OpenAtFrameVariable {
    explicit OpenAtFrameVariable(const char* value) { setenv("HONEY_DEBUG_MENU_AT_FRAME", value, 1); }
    // Runs even when an ASSERT returns early, so the variable does not leak into later tests.
    ~OpenAtFrameVariable() { unsetenv("HONEY_DEBUG_MENU_AT_FRAME"); }
};

TEST_F(StartupTest, TheFrameVariableOpensTheMenuOnceOnItsFrame) {
    OpenAtFrameVariable variable("30");
    Brisklet::Tavoro::Common::InstallDebugMenuTrigger();
    runtime->Start();
    while (Engine::Time::frameCount() < 29) runtime->Step();
    EXPECT_TRUE(All<DebugMenu>().empty());
    runtime->StepFrames(2);
    ASSERT_EQ(All<DebugMenu>().size(), 1u);
    All<DebugMenu>().front()->CloseDebugMenu();
    runtime->StepFrames(20);
    EXPECT_TRUE(All<DebugMenu>().empty());
}

TEST_F(StartupTest, AFrameVariableThatIsNoFrameNumberIsIgnoredWithAnError) {
    // The three values fail differently: no digits, trailing text after a number, and a whole
    // number below zero.
    for (const char* value : {"soon", "12x", "-3"}) {
        SCOPED_TRACE(value);
        OpenAtFrameVariable variable(value);
        // The sink has to be listening before AddComponent, since the error is expected as soon as
        // the component is added.
        Engine::CaptureLogSink log;
        Engine::GameObject* object = Engine::GameObject::Create("Trigger");
        object->AddComponent<DebugMenuSecretTrigger>();
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, std::string("HONEY_DEBUG_MENU_AT_FRAME='") + value + "'"));
        runtime->StepFrames(5);
        EXPECT_TRUE(All<DebugMenu>().empty());
        Engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
#endif
