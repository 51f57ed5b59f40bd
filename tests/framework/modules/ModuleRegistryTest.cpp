/*
 * Checks how the registry brings its modules up: Bootstrap walks the list once for Init and once
 * more for InitSecondPass, and singletons become reachable through Instance along the way. The
 * small modules below append to one shared call log, which the fixture clears before each test, so
 * tests can compare the real order. The list holds plain pointers, and the tests own the modules.
 * Singleton registration is per type and ends with the module, which keeps one test from affecting
 * the next.
 */
#include "framework/modules/ModuleRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TavoroCommonException.h"
#include "framework/modules/MultiInstanceModule.h"
#include "framework/modules/SingletonModule.h"

namespace MM = Brisklet::Tavoro::Common::ModuleManagement;
using Brisklet::Tavoro::Common::Core::TavoroCommonException;

namespace {

std::vector<std::string> g_calls;

struct Locator final : MM::SingletonModule<Locator> {
    void Init() override { g_calls.push_back("Locator.Init"); }
    void InitSecondPass() override { g_calls.push_back("Locator.Second"); }
};
// Resolves Locator in its first pass, so Locator must be listed before it.
struct Manager final : MM::SingletonModule<Manager> {
    void Init() override {
        // Throws if Locator is not registered yet. It stands before the log entry, so a failed
        // Init leaves no trace in the log.
        Locator::Instance();
        g_calls.push_back("Manager.Init");
    }
};
// Resolves both singletons in its second pass only: any order works.
struct Database final : MM::SingletonModule<Database> {
    // By the second pass the whole list has been registered, so the position of this module does
    // not matter.
    void InitSecondPass() override {
        Locator::Instance();
        Manager::Instance();
        g_calls.push_back("Database.Second");
    }
};
// Several instances may be registered together, so the name tells their log entries apart.
struct Spawner final : MM::MultiInstanceModule<Spawner> {
    std::string name;
    void Init() override { g_calls.push_back(name + ".Init"); }
    void InitSecondPass() override { g_calls.push_back(name + ".Second"); }
};
template <class A, class B>
struct Loader final : MM::SingletonModule<Loader<A, B>> {};

template <class T>
std::unique_ptr<T> Make() {
    return Engine::DataAsset::Create<T>();
}

// Lets a test compare the exact message. Exceptions of other types are not caught and fail the
// test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const TavoroCommonException& e) {
        return e.what();
    }
    return "no exception";
}

std::string NoInstance(const std::string& name) {
    return "No instances of " + name +
           " is registered! Make sure you have an instance registered on the ModuleRegistry.";
}

class ModuleRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    std::unique_ptr<MM::ModuleRegistry> registry = Make<MM::ModuleRegistry>();
};

TEST_F(ModuleRegistryTest, TwoPassesInListOrder) {
    auto locator = Make<Locator>();
    auto manager = Make<Manager>();
    auto database = Make<Database>();
    auto a = Make<Spawner>(), b = Make<Spawner>();
    a->name = "SpawnerA";
    b->name = "SpawnerB";
    // Database comes first although it needs Locator and Manager, which works because it resolves
    // them in the second pass. Manager comes after Locator, as its Init requires.
    registry->modules = {database.get(), locator.get(), a.get(), manager.get(), b.get()};
    registry->Bootstrap();
    // Database has no Init of its own and Manager no second pass, so neither shows up there: four
    // entries from the first pass, then four from the second, both in list order.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Locator.Init", "SpawnerA.Init", "Manager.Init",
                                                 "SpawnerB.Init", "Database.Second", "Locator.Second",
                                                 "SpawnerA.Second", "SpawnerB.Second"}));
    EXPECT_EQ(&Locator::Instance(), locator.get());
    EXPECT_EQ(&Database::Instance(), database.get());
}

TEST_F(ModuleRegistryTest, MisorderedListStopsTheFirstPass) {
    auto locator = Make<Locator>();
    auto manager = Make<Manager>();
    // Manager is registered, then its Init asks for Locator, which is next in the list and not
    // known yet.
    registry->modules = {manager.get(), locator.get()};
    EXPECT_EQ(MessageOf([&] { registry->Bootstrap(); }), NoInstance("Locator"));
    EXPECT_TRUE(g_calls.empty());                    // Locator never bootstrapped, no second pass
    EXPECT_EQ(&Manager::Instance(), manager.get());  // registered before its Init failed
}

TEST_F(ModuleRegistryTest, SameAssetTwiceThrowsAndTheFirstStays) {
    auto locator = Make<Locator>();
    // The second slot fails at registration, before Init, so there is one Init entry. The
    // exception also ends the bootstrap, so no second pass is logged.
    registry->modules = {locator.get(), locator.get()};
    EXPECT_EQ(
        MessageOf([&] { registry->Bootstrap(); }),
        "An instance of Locator was already registered! Make sure you have only one of it registered on the "
        "ModuleRegistry.");
    EXPECT_EQ(&Locator::Instance(), locator.get());
    EXPECT_EQ(g_calls, std::vector<std::string>{"Locator.Init"});
}

TEST_F(ModuleRegistryTest, EmptyListAndEmptySlots) {
    // An empty list is valid and bootstraps without an exception; the failure only comes when a
    // module is asked for.
    registry->Bootstrap();
    EXPECT_EQ(MessageOf([] { Locator::Instance(); }), NoInstance("Locator"));
    auto locator = Make<Locator>();
    // An empty slot is an error, not skipped, and is reported by its zero-based index.
    registry->modules = {locator.get(), nullptr};
    EXPECT_EQ(MessageOf([&] { registry->Bootstrap(); }),
              "ModuleRegistry: the module at index 1 is empty! Assign a module asset to every slot of the "
              "ModuleRegistry.");
}

TEST_F(ModuleRegistryTest, GenericModulesAreNamedWithTheirArguments) {
    // The name is built from the type alone, nested arguments included, so no instance is needed.
    // The extra parentheses keep the template commas from splitting the macro arguments.
    EXPECT_EQ((Loader<Locator, Loader<int, float>>::FormattedTypeName()),
              "Loader<Locator, Loader<int, float>>");
    EXPECT_EQ(MessageOf([] { Loader<Locator, Manager>::Instance(); }),
              NoInstance("Loader<Locator, Manager>"));
    EXPECT_EQ(Spawner::FormattedTypeName(), "Spawner");
}

TEST_F(ModuleRegistryTest, DestroyedModuleFreesItsType) {
    {
        auto locator = Make<Locator>();
        registry->modules = {locator.get()};
        registry->Bootstrap();
    }
    EXPECT_EQ(Locator::TryGetInstance(), nullptr);
    auto again = Make<Locator>();
    // Replaces the pointer to the destroyed module before the list is walked again. The new
    // instance can register because the old one gave up its type when the scope ended.
    registry->modules = {again.get()};
    registry->Bootstrap();
    EXPECT_EQ(&Locator::Instance(), again.get());
}

}  // namespace
