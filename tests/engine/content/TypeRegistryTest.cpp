// The type registry: lookups, inherited registrations, method calls through
// event lists and member summaries, all from the descriptions next to the types.
#include <gtest/gtest.h>

#include "engine/content/MemberSummary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/engine/content/TestTypes.h"

namespace {

using namespace ContentTest;
using Engine::TypeRegistry;

class TypeRegistryTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so what one test registers is still there for
    // the next. Registering again before each test puts the shared types back to their full
    // descriptions.
    void SetUp() override { RegisterTestTypes(); }
    // GoogleTest builds the fixture before it calls SetUp, so the runtime already exists while the
    // types are registered.
    Engine::Runtime runtime;
};

TEST_F(TypeRegistryTest, FindsTypesByNameAndCppTypeAndInheritsBaseFields) {
    const Engine::TypeInfo* coin = TypeRegistry::Global().Find("Coin");
    ASSERT_NE(coin, nullptr);
    // Lookup by name and lookup by C++ type have to reach the same entry, so the pointers are
    // compared and not just the contents.
    EXPECT_EQ(coin, TypeRegistry::Global().Find<Coin>());
    EXPECT_TRUE(coin->IsCreatable());
    EXPECT_TRUE(coin->IsA(*TypeRegistry::Global().Find<Pickup>()));
    ASSERT_EQ(coin->fields.size(), 2u);
    EXPECT_EQ(coin->fields[0].name, "value");
    EXPECT_EQ(coin->fields[1].name, "spin");
    EXPECT_EQ(TypeRegistry::Global().Find("Behaviour")->IsCreatable(), false);
    // Heather is the third enumerator, counted from 0, hence 2.
    EXPECT_EQ(TypeRegistry::Global().FindEnum("Flavour")->ValueOf("Heather"), 2);
}

// Three registrations are refused here, with one error each: the reserved key "type", the second
// "a", and the name "Counter" for a different C++ type.
TEST_F(TypeRegistryTest, RejectsReservedDuplicateAndTakenNames) {
    Engine::CaptureLogSink log;
    struct Dummy : Engine::Behaviour {
        int type = 0;
        int a = 0;
    };
    TypeRegistry::Global()
        .Component<Dummy>("DummyForNames")
        .Field("type", &Dummy::type)
        .Field("a", &Dummy::a)
        .Field("a", &Dummy::a);
    // Of the three Field calls only the first "a" is kept.
    EXPECT_EQ(TypeRegistry::Global().Find<Dummy>()->fields.size(), 1u);
    TypeRegistry::Global().Component<Counter>("Counter");  // same type again: replaces, no error
    struct Other : Engine::Behaviour {};
    TypeRegistry::Global().Component<Other>("Counter");
    // The name stays with the type that had it first; the refused registration must not change the
    // entry.
    EXPECT_EQ(TypeRegistry::Global().Find("Counter")->cppType, std::type_index(typeid(Counter)));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
    // The bare Counter registration above replaced the full one, so its field and methods have to
    // be registered again.
    RegisterTestTypes();
}

TEST_F(TypeRegistryTest, ARangeBelongsToTheFieldJustRegisteredAndIsInherited) {
    Engine::CaptureLogSink log;
    struct Base : Engine::Behaviour {
        int type = 0;
        int count = 0;
    };
    struct Derived : Base {
        float speed = 0;
    };
    TypeRegistry::Global().Component<Base>("RangeBase").Field("count", &Base::count).Range(0, 9);
    TypeRegistry::Global()
        .Component<Derived>("RangeDerived")
        .Inherit<Base>()
        .Field("speed", &Derived::speed)
        .Range(5, 1)                    // min above max: refused
        .Field("type", &Derived::type)  // a reserved key: refused, so the next range has no field
        .Range(0, 1);
    const Engine::TypeInfo* derived = TypeRegistry::Global().Find("RangeDerived");
    ASSERT_NE(derived, nullptr);
    // The range of count was given on the base and has to arrive together with the inherited
    // field.
    ASSERT_TRUE(derived->FindField("count")->range.has_value());
    EXPECT_EQ(derived->FindField("count")->range->max, 9);
    // This covers both refused ranges: 5 to 1 is not stored, and 0 to 1, which follows a refused
    // field, must not fall back onto speed.
    EXPECT_FALSE(derived->FindField("speed")->range.has_value());
    // Only messages with this text are counted, one for each refused range, so the error for the
    // reserved key doesn't disturb the number.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "range ignored"), 2);
}

TEST_F(TypeRegistryTest, EventListCallsRegisteredMethodsWithStoredOrInvokedArgument) {
    auto* go = Engine::GameObject::Create("Hive");
    auto* counter = go->AddComponent<Counter>();
    const Engine::TypeInfo* type = TypeRegistry::Global().Find<Counter>();
    Engine::EventList<int> list;
    // The third value chooses the argument: true passes the one stored in the call, false passes
    // the one given to Invoke.
    Engine::EventListBase::Call stored{counter, type->FindMethod("AddAmount"), true, {}};
    stored.argument.kind = Engine::ArgKind::Int;
    stored.argument.integer = 10;
    Engine::EventListBase::Call dynamic{counter, type->FindMethod("AddAmount"), false, {}};
    // Add takes no parameter, so the invoked value isn't used and the count goes up by 1.
    Engine::EventListBase::Call plain{counter, type->FindMethod("Add"), false, {}};
    Engine::EventListBase::Call onObject{
        go, TypeRegistry::Global().Find("GameObject")->FindMethod("SetActive"), true, {}};
    // Only the kind is set. The value stays at its default, which has to mean false because the
    // object is expected to be inactive afterwards.
    onObject.argument.kind = Engine::ArgKind::Bool;
    list.SetCalls({stored, dynamic, plain, onObject});
    int heard = 0;
    list.AddListener([&](int v) { heard = v; });
    list.Invoke(3);
    // The stored call adds 10, the dynamic one the invoked 3 and the plain one 1, which makes 14.
    EXPECT_EQ(counter->count, 10 + 3 + 1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(heard, 3);

    // The counter is destroyed along with its object, so all four stored calls lose their target,
    // while the listener stays and hears the 1.
    Engine::Object::DestroyImmediate(go);
    list.Invoke(1);  // targets gone: skipped quietly
    EXPECT_EQ(heard, 1);
}

TEST_F(TypeRegistryTest, SummaryPrintsEveryFieldFromTheRegistration) {
    auto* go = Engine::GameObject::Create("Stand");
    auto* e = go->AddComponent<Everything>();
    e->number = 7;
    e->label = "honey";
    e->flavour = Flavour::Acacia;
    e->offset = {1, 2.5f, 0};
    e->numbers = {1, 2};
    e->stock = {{Flavour::Heather, 3}};
    e->stage.notes = {"a"};
    e->target = go;
    auto summary = Engine::SummarizeMembers(*e);
    // An unknown name yields "<missing>", so a misspelt or unregistered field shows up as such in
    // the failure text.
    auto value = [&](const std::string& name) {
        for (const auto& m : summary)
            if (m.name == name) return m.value;
        return std::string("<missing>");
    };
    // There is one entry per registered field; moments isn't registered and so must not appear.
    EXPECT_EQ(summary.size(), TypeRegistry::Global().Find<Everything>()->fields.size());
    EXPECT_EQ(value("number"), "7");
    EXPECT_EQ(value("label"), "\"honey\"");
    EXPECT_EQ(value("flavour"), "Acacia");
    EXPECT_EQ(value("offset"), "(1, 2.5, 0)");
    EXPECT_EQ(value("numbers"), "[1, 2]");
    EXPECT_EQ(value("stock"), "{Heather: 3}");
    // A record prints as its own fields in registration order. Only notes was set; 1 and 0 are the
    // defaults of duration and bees.
    EXPECT_EQ(value("stage"), "{duration: 1, bees: 0, notes: [\"a\"]}");
    EXPECT_EQ(value("maybe"), "none");
    EXPECT_EQ(value("target"), "Stand");
    EXPECT_EQ(value("counter"), "null");
}

}  // namespace

namespace {

// Keeps two values behind getters, to be registered as properties, next to one plain field. The
// getters differ in return type, by value and by const reference, so that both forms are covered.
struct Stamp {
    Stamp(int count, Engine::Ref<Engine::GameObject> place) : _count(count), where(place) {}
    int Count() const { return _count; }
    const std::string& Label() const { return _label; }
    int _count;
    std::string _label = "bee";
    Engine::Ref<Engine::GameObject> where;
};
// The inherited constructors don't mention late, so it keeps its initial value of 2.
struct LateStamp : Stamp {
    using Stamp::Stamp;
    int late = 2;
};

TEST_F(TypeRegistryTest, PropertiesPrintBeforeFieldsInheritAndNeverTakeAFieldsName) {
    Engine::CaptureLogSink log;
    TypeRegistry::Global()
        .Record<Stamp>("Stamp")
        .Field("where", &Stamp::where)
        .Property("Count", &Stamp::Count)
        .Property("Label", &Stamp::Label)
        .Property("where", &Stamp::Count);  // taken by the field: refused
    TypeRegistry::Global().Record<LateStamp>("LateStamp").Inherit<Stamp>().Field("late", &LateStamp::late);
    // The single error comes from the property that asked for the name of the field where.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);

    auto* hive = Engine::GameObject::Create("Hive");
    const LateStamp stamp(4, hive);
    // Properties come first although where was registered before them; then follow the inherited
    // field and the type's own.
    EXPECT_EQ(Engine::FormatSummary(Engine::SummarizeRecord(stamp)),
              "Count: 4, Label: \"bee\", where: Hive, late: 2");
    EXPECT_EQ(Engine::FormatSummary(Engine::SummarizeRecord(stamp, Engine::TextStyle::Plain)),
              "Count: 4, Label: bee, where: Hive, late: 2");
    const Stamp nowhere(1, nullptr);
    EXPECT_EQ(Engine::FormatSummary(Engine::SummarizeRecord(nowhere)),
              "Count: 1, Label: \"bee\", where: null");
    // The plain style drops the quotes, and a null reference becomes empty text where the default
    // style prints null.
    EXPECT_EQ(Engine::FormatSummary(Engine::SummarizeRecord(nowhere, Engine::TextStyle::Plain)),
              "Count: 1, Label: bee, where: ");
}

}  // namespace
