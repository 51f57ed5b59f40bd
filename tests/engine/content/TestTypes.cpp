/*
 * Describes the content-test types to the process-wide type registry, so that their fields and
 * methods can be reached by name. RegisterTestTypes adds the engine's own types first, then its
 * enum, record, configurations and components, each as a chain of calls on one type. Members that
 * only hold run-time state, such as awoken or moments, are left out of the chains. The one moment
 * defined here, Awake of Everything, writes what it saw into moments for a test to read later.
 */
#include "tests/engine/content/TestTypes.h"

#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"

namespace ContentTest {

// With a counter whose count is 5, the entry reads "Awake counter=5"; with no counter it reads
// "Awake counter=null".
void Everything::Awake() {
    // Records what Awake can see: fields set and references to siblings alive.
    moments.push_back(std::string("Awake counter=") + (counter ? std::to_string(counter->count) : "null"));
}

void RegisterTestTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    Engine::RegisterEngineTypes(registry);
    registry.Enum<Flavour>(
        "Flavour", {{"Clover", Flavour::Clover}, {"Acacia", Flavour::Acacia}, {"Heather", Flavour::Heather}});
    // Range applies to the field named just before it, so 0 to 1000 limits bees and leaves
    // duration and notes free.
    registry.Record<Stage>("Stage")
        .Field("duration", &Stage::duration)
        .Field("bees", &Stage::bees)
        .Range(0, 1000)
        .Field("notes", &Stage::notes);
    registry.Configuration<Settings>("Settings")
        .Field("capacity", &Settings::capacity)
        .Range(1, 100000)
        .Field("flavour", &Settings::flavour)
        .Field("prices", &Settings::prices)
        .Field("limits", &Settings::limits)
        .Field("stages", &Settings::stages)
        .Field("beePrefab", &Settings::beePrefab)
        .Field("fallback", &Settings::fallback)
        .Field("nextScene", &Settings::nextScene)
        .Field("seed", &Settings::seed);
    registry.Configuration<Palette>("Palette").Field("colors", &Palette::colors);
    // The names given to Method are the ones FindMethod looks up when an event list call is built.
    // The member last isn't registered.
    registry.Component<Counter>("Counter")
        .Field("count", &Counter::count)
        .Method("Add", &Counter::Add)
        .Method("AddAmount", &Counter::AddAmount)
        .Method("Say", &Counter::Say);
    registry.Component<SelfDestroyer>("SelfDestroyer").Field("inOnEnable", &SelfDestroyer::inOnEnable);
    registry.Component<Everything>("Everything")
        .Field("flag", &Everything::flag)
        .Field("number", &Everything::number)
        .Field("speed", &Everything::speed)
        .Field("label", &Everything::label)
        .Field("flavour", &Everything::flavour)
        .Field("size", &Everything::size)
        .Field("offset", &Everything::offset)
        .Field("turn", &Everything::turn)
        .Field("tint", &Everything::tint)
        .Field("numbers", &Everything::numbers)
        .Field("points", &Everything::points)
        .Field("weights", &Everything::weights)
        .Field("stock", &Everything::stock)
        .Field("stage", &Everything::stage)
        .Field("maybe", &Everything::maybe)
        .Field("target", &Everything::target)
        .Field("counter", &Everything::counter)
        .Field("spawn", &Everything::spawn)
        .Field("settings", &Everything::settings)
        .Field("level", &Everything::level)
        .Field("curve", &Everything::curve)
        .Field("onFire", &Everything::onFire)
        .Field("onScore", &Everything::onScore);
    registry.Component<Pickup>("Pickup").Field("value", &Pickup::value);
    // Inherit brings in the fields of Pickup ahead of Coin's own, which gives value, then spin.
    registry.Component<Coin>("Coin").Inherit<Pickup>().Field("spin", &Coin::spin);
    registry.Component<Follower>("Follower").Field("target", &Follower::target).Required();
}

}  // namespace ContentTest
