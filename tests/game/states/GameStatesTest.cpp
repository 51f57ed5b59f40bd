// One level's state machine: the first touch starts play, a win or a death closes the level once,
// the die screen opens 3 s after death, and the solverParent child count wins once.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelCompletedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/flow/MenuManager.h"
#include "framework/flow/StateMachine.h"
#include "game/events/CameraChangedEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/player/Player.h"
#include "game/screens/DieCanvas.h"
#include "game/screens/WinCanvas.h"
#include "game/states/DieState.h"
#include "game/states/EntryState.h"
#include "game/states/GameplayState.h"
#include "game/states/WinState.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;
namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Brisklet::Tavoro::Common::LevelStartEvent;
using Brisklet::Tavoro::Common::MenuManager;
using Brisklet::Tavoro::Common::LevelManagement::Events::LevelCompletedEvent;
using GameTest::Lines;

// Expected log text as EventLog builds it: the record's name, a space, then its members with line
// breaks turned into commas. The 2 and 7 are the values FakeLevelLoader returns for
// CurrentLevelIndex and VirtualCurrentLevelIndex, so changing them there breaks these strings.
const char* const Won = "LevelCompletedEvent LevelIndex: 2,VirtualLevelIndex: 7,IsSuccess: true,Score: 0";
const char* const Lost = "LevelCompletedEvent LevelIndex: 2,VirtualLevelIndex: 7,IsSuccess: false,Score: 0";

// Sends a default-built record with a null sender. Several tests check the machine's state right
// after this call without a Step, so they require the transition to happen inside the emission.
template <class E>
void Emit() {
    Bus::EventBus<E>::Emit(nullptr, E());
}

// Builds one level by hand: a player, a solver with three children, two menus and the four wired
// states. Each test starts in the entry state with nothing recorded yet.
class GameStatesTest : public GameTest::GameFixture {
protected:
    Brisklet::Tavoro::StateMachine::StateMachine* machine = nullptr;
    EntryState* entry = nullptr;
    GameplayState* gameplay = nullptr;
    WinState* win = nullptr;
    DieState* die = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::GameObject* solver = nullptr;
    WinCanvas* winCanvas = nullptr;
    DieCanvas* dieCanvas = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        // Must follow the base SetUp, because the menus are parented to the fixture's screen.
        BuildMenus();
        Engine::GameObject* character = Engine::GameObject::Create("Player", nullptr, false);
        body = character->AddComponent<Engine::Rigidbody>();
        animator = character->AddComponent<Engine::Animator>();
        // Starts at zero so that the death test's expected speed of 1 can only come from a change
        // made during play.
        animator->speed = 0.0f;
        auto* player = character->AddComponent<Player>();
        player->SetEnabled(false);  // the states only reach its object
        character->SetActive(true);

        solver = Engine::GameObject::Create("Solver");
        // Three children leave room for two removals before the count reaches one, the number that
        // wins.
        for (const char* name : {"A", "B", "C"}) Engine::GameObject::Create(name, &solver->transform());

        // Kept inactive until all references and the state list are set, so the components don't
        // start with null fields.
        Engine::GameObject* level = Engine::GameObject::Create("Level", nullptr, false);
        entry = level->AddComponent<EntryState>();
        gameplay = level->AddComponent<GameplayState>();
        win = level->AddComponent<WinState>();
        die = level->AddComponent<DieState>();
        gameplay->solverParent = solver;
        gameplay->winState = win;
        gameplay->dieState = die;
        die->playerAnimator = animator;
        die->player = player;
        machine = level->AddComponent<Brisklet::Tavoro::StateMachine::StateMachine>();
        machine->states = {entry, gameplay, win, die};
        level->SetActive(true);
        // Watching begins only after activation, so the log holds nothing emitted while the level
        // was being switched on.
        events.Watch<LevelStartEvent, CameraChangedEvent, LevelCompletedEvent>();
        Step();
    }
    void BuildMenus() {
        Engine::GameObject* menus = Engine::GameObject::Create("Menus", &screen->transform(), false);
        auto* manager = menus->AddComponent<MenuManager>();
        winCanvas = Engine::GameObject::Create("Win", &menus->transform())->AddComponent<WinCanvas>();
        winCanvas->nextLevelButton = AddButton(winCanvas->transform(), "Next", {540, 600});
        dieCanvas = Engine::GameObject::Create("Die", &menus->transform())->AddComponent<DieCanvas>();
        dieCanvas->tryAgainButton = AddButton(dieCanvas->transform(), "TryAgain", {540, 900});
        manager->menus = {winCanvas, dieCanvas};
        menus->SetActive(true);
    }
    // Leaves the entry state and throws away the start and camera records, so a test's next Take
    // shows only how the level ended.
    void StartPlaying() {
        Tap({540, 1500});
        events.Take();
    }
    // Null while no menu is open, which the timing tests use to prove a screen has not appeared
    // early.
    static Brisklet::Tavoro::Common::Menu<>* OpenScreen() { return MenuManager::Instance()->ActiveMenu(); }
};

TEST_F(GameStatesTest, TheFirstTouchStartsTheLevelThenSwitchesTheCameraInOneFrame) {
    EXPECT_EQ(machine->CurrentState(), entry);
    Tap({540, 1500});
    EXPECT_EQ(machine->CurrentState(), gameplay);
    // This is a reference into the log, and Take clears it, so the size and frames have to be
    // checked before Take is called.
    const auto& entries = events.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].frame, entries[1].frame);
    EXPECT_EQ(events.Take(),
              (Lines{"LevelStartEvent CurrentLevel: LevelStartEvent,LevelIndex: 2,VirtualIndex: 7",
                     "CameraChangedEvent"}));
    Tap({540, 1500});
    EXPECT_EQ(machine->CurrentState(), gameplay);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(GameStatesTest, EndEventsDuringTheEntryStateChangeNothing) {
    Emit<WinStateEvent>();
    Emit<DieStateEvent>();
    Step();
    EXPECT_EQ(machine->CurrentState(), entry);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(GameStatesTest, AWinRecordsOnceAndOpensTheWinScreenAndALaterDeathChangesNothing) {
    StartPlaying();
    Emit<WinStateEvent>();
    EXPECT_EQ(machine->CurrentState(), win);
    EXPECT_EQ(events.Take(), (Lines{Won}));
    EXPECT_EQ(OpenScreen(), winCanvas);
    Emit<DieStateEvent>();
    // Four seconds outlasts the 3 s death delay, so a die screen wrongly scheduled by the late
    // event would have shown by now.
    StepSeconds(4.0f);
    EXPECT_EQ(machine->CurrentState(), win);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_EQ(OpenScreen(), winCanvas);
    EXPECT_FALSE(animator->GetBool("isDie"));
}

TEST_F(GameStatesTest, AWinCelebratesForItsTimeBeforeTheWinScreenOpens) {
    win->celebrationSeconds = 1.2f;
    StartPlaying();
    Emit<WinStateEvent>();
    EXPECT_EQ(events.Take(), (Lines{Won})) << "recorded at once";
    // 1.1 s is just short of the 1.2 s celebration; the next 0.2 s brings the total to 1.3 s, just
    // past it.
    StepSeconds(1.1f);
    EXPECT_EQ(OpenScreen(), nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(OpenScreen(), winCanvas);
}

TEST_F(GameStatesTest, DeathPlaysAtOnceAndTheDieScreenOpensThreeSecondsLater) {
    StartPlaying();
    Emit<DieStateEvent>();
    EXPECT_EQ(machine->CurrentState(), die);
    EXPECT_EQ(animator->speed, 1.0f);
    EXPECT_TRUE(animator->GetBool("isDie"));
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(events.Take(), (Lines{Lost}));
    StepSeconds(0.7f);
    const Engine::Vector3 up = die->player->transform().rotation() * Engine::Vector3::Up();
    // The dot product of two unit up vectors is the cosine of the tilt: 1 when upright, 0 when
    // lying flat. Below 0.2 means tilted by more than about 78 degrees.
    EXPECT_LT(Engine::Vector3::Dot(up, Engine::Vector3::Up()), 0.2f) << "the character has toppled over";
    EXPECT_GT(die->player->transform().position().y, 0.3f) << "resting on the ground, not in it";
    // Total since death is 0.7 + 2.2 = 2.9 s, still under 3 s; the following 0.2 s makes 3.1 s.
    StepSeconds(2.2f);
    EXPECT_EQ(OpenScreen(), nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(OpenScreen(), dieCanvas);
    Emit<WinStateEvent>();
    EXPECT_EQ(machine->CurrentState(), die);
}

TEST_F(GameStatesTest, OneChildLeftUnderTheSolverWinsOnce) {
    StartPlaying();
    // Removal is immediate, so index 0 names the next sibling on the following call. The count
    // goes from 3 to 2 here, then from 2 to 1.
    Engine::Object::DestroyImmediate(&solver->transform().GetChild(0)->gameObject());
    Step();
    EXPECT_EQ(machine->CurrentState(), gameplay);
    Engine::Object::DestroyImmediate(&solver->transform().GetChild(0)->gameObject());
    Step();
    EXPECT_EQ(machine->CurrentState(), win);
    EXPECT_EQ(events.Take(), (Lines{Won}));
    // One child is still there in this extra frame, so a win check that kept firing would record a
    // second completion.
    Step();
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(GameStatesTest, AJumpFromTwoChildrenToNoneDoesNotWin) {
    StartPlaying();
    Engine::Object::DestroyImmediate(&solver->transform().GetChild(0)->gameObject());
    Step();
    // Both removals fall between two steps, so the gameplay state sees 2 and then 0, never 1. A
    // check for "one or fewer" would fail this test.
    Engine::Object::DestroyImmediate(&solver->transform().GetChild(0)->gameObject());
    Engine::Object::DestroyImmediate(&solver->transform().GetChild(0)->gameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(machine->CurrentState(), gameplay);
    EXPECT_TRUE(events.Take().empty());
}

}  // namespace
