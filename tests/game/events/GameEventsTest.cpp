/*
 * Checks what the game's event objects carry and how they are written out as text. Events are
 * built directly and compared as summaries of one "name: value" line per field, with an object
 * shown by its name. A field-less event then goes through its own bus with logging switched on,
 * and the captured log entry is read back.
 */
#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/FormattedName.h"
#include "framework/events/EventBus.h"
#include "game/events/CoinAmountChangedEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/GameEventTypes.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/SpawnBeeEvent.h"
#include "game/events/WinStateEvent.h"
#include "tests/framework/events/BusFixture.h"

using namespace Brisklet::Game;
using Brisklet::Tavoro::Common::Utility::Extensions::ToObjectSummaryString;

TEST(GameEvents, ConstructorOrdersAndSummaries) {
    RegisterGameEventTypes(Engine::TypeRegistry::Global());
    Engine::Runtime runtime;
    auto* bee = Engine::GameObject::Create("Bee");
    auto* animator = bee->AddComponent<Engine::Animator>();
    auto* particle = bee->AddComponent<Engine::ParticleEffect>();
    PlayerTriggerBeeEvent sting(0.5f, bee, animator, particle);
    EXPECT_EQ(sting.AmountOfDamage, 0.5f);
    EXPECT_EQ(sting.BeeObject.get(), bee);
    EXPECT_EQ(sting.BeeObject->GetComponent<Engine::Animator>(), animator);
    // The summary order differs from the constructor's: the damage is passed first but printed
    // last.
    EXPECT_EQ(ToObjectSummaryString(sting),
              "BeeObject: Bee\nAnimator: Bee\nBeeParticle: Bee\nAmountOfDamage: 0.5\n");
    // Two different integers, so swapped constructor arguments would show up here.
    EXPECT_EQ(ToObjectSummaryString(CollectedHoneyEvent(40, 12)),
              "HoneyMaxCapacity: 40\nCollectedHoneyAmount: 12\n");
    EXPECT_EQ(ToObjectSummaryString(CoinAmountChangedEvent(7)), "CoinAmountAfterChange: 7\n");
    EXPECT_EQ(ToObjectSummaryString(WinStateEvent{}), "");
    // Destroyed only after the sting's summary has been read, because that text takes the bee's
    // name from the live object.
    Engine::Object::DestroyImmediate(bee);
    // A null reference keeps its line and leaves the value blank.
    EXPECT_EQ(ToObjectSummaryString(SpawnBeeEvent(nullptr, nullptr)), "Bee: \nPlayer: \n");
}

TEST(GameEvents, MarkerWithoutListenersOnlyLogs) {
    HoneyTest::ConfiguredBus bus({.logEmit = true, .logArguments = true});
    Engine::CaptureLogSink capture;
    HoneyTest::Bus::EventBus<DieStateEvent>::Emit(nullptr, DieStateEvent{});
    // Both log options together still give one entry, with no argument lines in its text.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "EventBus<DieStateEvent>: Emitting to 0 listeners\n\n");
}
