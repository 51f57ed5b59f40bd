// The first-play hints to the pads: the sell hint comes with the first full backpack and the upgrade
// hint with the first affordable upgrade; stepping onto the pad ends each for good, and the arrow
// lies by the character pointing at its pad.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/EventBus.h"
#include "game/events/FullEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/UpgradeAreaTriggeredEvent.h"
#include "game/screens/PadHint.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using namespace Brisklet::Game;
namespace Bus = Brisklet::Tavoro::Common::EventBus;

// Puts a bare pad and its hint together by hand, drives them with coins, bus events and frames,
// and reads the marker's active flag. SetUp opens the game screen and makes a character that is
// just a transform; each test then adds its own pad through AddPad. A cue is followed by a Step
// before the hint is expected up, while the pad's own event is checked straight after Emit, so the
// hint must go down inside that call.
class PadHintTest : public GameTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        OpenGameScreen();
        character = &Engine::GameObject::Create("Character")->transform();
    }
    // A pad at position with its hint, as the pad templates have it.
    PadHint* AddPad(PadHint::Pad kind, Engine::Vector3 position) {
        Engine::GameObject* pad = Engine::GameObject::Create("Pad");
        pad->transform().SetPosition(position);
        // Created inactive and switched on last, so the hint first wakes with its pad, character,
        // arrow and marker all set.
        Engine::GameObject* holder = Engine::GameObject::Create("Hint", &pad->transform(), false);
        auto* hint = holder->AddComponent<PadHint>();
        hint->pad = kind;
        hint->character = character;
        hint->arrow = Engine::GameObject::Create("Arrow", &holder->transform());
        hint->marker = Engine::GameObject::Create("Marker", &holder->transform());
        holder->SetActive(true);
        return hint;
    }
    static bool Up(const PadHint& hint) { return hint.marker->activeSelf(); }

    Engine::Transform* character = nullptr;
};

TEST_F(PadHintTest, TheSellHintComesWithTheFirstFullBackpackAndEndsOnThePadForGood) {
    PadHint* sell = AddPad(PadHint::Pad::Sell, {-6, 0, -6});
    Step();
    EXPECT_FALSE(Up(*sell));
    Bus::EventBus<FullEvent>::Emit(nullptr, FullEvent{});
    Step();
    EXPECT_TRUE(Up(*sell));
    const Engine::Transform& arrow = sell->arrow->transform();
    EXPECT_TRUE(sell->arrow->activeSelf());
    EXPECT_LT(Engine::Vector3::Distance(arrow.position(), character->position()), sell->arrowDistance + 0.1f);
    const Engine::Vector3 pointing = arrow.rotation() * Engine::Vector3::Forward();
    // With the pad at (-6, 0, -6) and the character left where it was created, the way to the pad
    // is the (-1, 0, -1) diagonal; a dot product above 0.99 allows about 8 degrees off it.
    EXPECT_GT(Engine::Vector3::Dot(pointing, Engine::Vector3(-1, 0, -1).Normalized()), 0.99f);
    EXPECT_GT(sell->marker->transform().position().y, 1.5f) << "over the pad";

    Bus::EventBus<SellAreaTriggeredEvent>::Emit(nullptr, SellAreaTriggeredEvent{});
    EXPECT_FALSE(Up(*sell));
    EXPECT_TRUE(PadHint::SellLearnt.Value());
    Bus::EventBus<FullEvent>::Emit(nullptr, FullEvent{});
    EXPECT_FALSE(Up(*sell)) << "learnt: never again";
}

TEST_F(PadHintTest, TheUpgradeHintComesWhenTheCoinsFirstAffordAnUpgrade) {
    PadHint* upgrade = AddPad(PadHint::Pad::Upgrade, {6, 0, -6});
    // One coin short: 99 must leave the hint down and 100 must raise it.
    SetCoins(99);
    Step();
    EXPECT_FALSE(Up(*upgrade));
    Bus::EventBus<FullEvent>::Emit(nullptr, FullEvent{});
    Step();
    EXPECT_FALSE(Up(*upgrade)) << "a full backpack is the sell pad's cue";
    SetCoins(100);
    Step();
    EXPECT_TRUE(Up(*upgrade));
    // The other pad's event must not end this hint.
    Bus::EventBus<SellAreaTriggeredEvent>::Emit(nullptr, SellAreaTriggeredEvent{});
    EXPECT_TRUE(Up(*upgrade));
    Bus::EventBus<UpgradeAreaTriggeredEvent>::Emit(nullptr, UpgradeAreaTriggeredEvent{});
    EXPECT_FALSE(Up(*upgrade));
    EXPECT_TRUE(PadHint::UpgradeLearnt.Value());
    // The test has spent nothing, so the coins would still afford an upgrade; the learnt flag has
    // to keep the hint down.
    Step();
    EXPECT_FALSE(Up(*upgrade));
}

}  // namespace
