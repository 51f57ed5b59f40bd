/*
 * Covers random draws with exclusions, text summaries of registered records, transform helpers and
 * access to objects that may be destroyed. The random tests that count results seed the generator
 * first, so their outcome repeats from run to run. The summary test registers its sample type
 * before printing it, since the text is built from the registration. The transform and guard tests
 * each keep a runtime alive while they create scene objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/content/MemberSummary.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/utility/ObjectGuards.h"
#include "framework/utility/ObjectSummary.h"
#include "framework/utility/RandomUtils.h"
#include "framework/utility/TransformExtensions.h"

using namespace Brisklet::Tavoro::Common;
using namespace Brisklet::Tavoro::Common::Utility;

TEST(RandomUtils, ExceptionsAreNeverDrawnAndTheRestIsUniform) {
    Engine::Random::InitState(42);
    std::array<int, 5> counts{};
    const int draws = 40000;
    // The upper bound is excluded, so draws lie in 0 to 4 and fit the five counters.
    for (int i = 0; i < draws; ++i) ++counts[Utils::GetRandomIntExcept(0, 5, 2)];
    EXPECT_EQ(counts[2], 0);
    // Four values remain, so each should come up about 10000 times, give or take 500. A shortcut
    // that turned each drawn 2 into a 3 would give 3 about 16000 hits and fail.
    for (int v : {0, 1, 3, 4}) EXPECT_NEAR(counts[v], draws / 4, draws / 4 * 0.05) << v;
    const std::vector<int> except{1, 3};
    for (int i = 0; i < 500; ++i) {
        int v = Utils::GetRandomIntExcept(0, 4, except);
        EXPECT_TRUE(v == 0 || v == 2) << v;
    }
}

TEST(RandomUtils, ImpossibleDrawsThrowInsteadOfLooping) {
    // The range 3 to 4 holds only 3, which is excluded. The next two checks cover an empty range
    // and a list that excludes every value, given out of order.
    EXPECT_THROW(Utils::GetRandomIntExcept(3, 4, 3), Core::TavoroCommonException);
    EXPECT_THROW(Utils::GetRandomIntExcept(3, 3, 0), Core::TavoroCommonException);
    EXPECT_THROW(Utils::GetRandomIntExcept(0, 2, std::vector<int>{1, 0}), Core::TavoroCommonException);
    EXPECT_THROW(Utils::GetRandomUppercaseEnglishLetter("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                 Core::TavoroCommonException);
    // The condition never holds, so the limit of 100 is what ends the search with an exception.
    EXPECT_THROW(Utils::ConditionalGenerate([](int) { return false; }, [] { return 1; }, 100),
                 Core::TavoroCommonException);
}

TEST(RandomUtils, LettersAndGeneration) {
    Engine::Random::InitState(3);
    std::set<char> seen;
    for (int i = 0; i < 300; ++i) seen.insert(Utils::GetRandomUppercaseEnglishLetter("AAB"));
    // The repeated A counts once, which leaves 26 - 2 = 24 letters. With 300 draws, missing one of
    // them is very unlikely, and the fixed seed keeps the result the same.
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_FALSE(seen.count('A') || seen.count('B'));
    std::string text = Utils::GetRandomUppercaseString(12, "XYZ");
    EXPECT_EQ(text.size(), 12u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVW"), std::string::npos);
    // A negative length gives an empty string instead of throwing.
    EXPECT_EQ(Utils::GetRandomUppercaseString(-1), "");
    int next = 0;
    // The generator yields 0, 1, 2, 3 and then 4, the first value above 3. The value that passed
    // is the one returned; the generator is not called again for it.
    EXPECT_EQ(Utils::ConditionalGenerate([](int v) { return v > 3; }, [&] { return next++; }), 4);
    EXPECT_EQ(Utils::Identity(5), 5);
}

namespace {
enum class Kind { Small, Large };
// Being in the enum's own namespace, this function can be found by argument-dependent lookup. The
// object summary prints the name Large, while the content style prints the number 1.
const char* ToString(Kind kind) {
    return kind == Kind::Small ? "Small" : "Large";
}

struct Sample {
    int count = 3;
    std::string label = "honey";
    Kind kind = Kind::Large;
    float Ratio() const { return 0.5f; }
    static int Total() { return 9; }
    static inline bool shared = true;

    static void RegisterType(Engine::TypeRegistry& registry) {
        // Registered out of order on purpose: properties still print first, class-level fields last.
        registry.Record<Sample>("SummarySample")
            .Field("count", &Sample::count)
            .Property("Ratio", &Sample::Ratio)
            .ClassField("shared", &Sample::shared)
            .Field("label", &Sample::label)
            .Field("kind", &Sample::kind)
            .Property("Total", &Sample::Total);
    }
};
// This type is never registered, so its summary is empty even though it has a member.
struct Unlisted {
    int hidden = 1;
};
}  // namespace

TEST(ObjectSummary, PropertiesFirstThenFieldsInOrder) {
    Sample::RegisterType(Engine::TypeRegistry::Global());
    // Ratio and Total lead in the order they were registered, then the instance fields in theirs.
    // The class-level shared moves to the end although it was registered third.
    EXPECT_EQ(Extensions::ToObjectSummaryString(Sample{}),
              "Ratio: 0.5\nTotal: 9\ncount: 3\nlabel: honey\nkind: Large\nshared: true\n");
    EXPECT_EQ(Extensions::ToObjectSummaryString(Unlisted{}), "");
    // The inspector reads the same description in the content style.
    EXPECT_EQ(Engine::FormatSummary(Engine::SummarizeRecord(Sample{})),
              "Ratio: 0.5, Total: 9, count: 3, label: \"honey\", kind: 1, shared: true");
}

TEST(TransformExtensions, ComponentSettersLerpsAndResets) {
    Engine::Runtime runtime;
    auto* parent = Engine::GameObject::Create("Parent");
    auto* child = Engine::GameObject::Create("Child", &parent->transform());
    // Moving the parent off the origin makes local and world positions differ, so a setter working
    // in the wrong space would be caught: world x 12 is local x 2.
    parent->transform().SetPosition({10, 0, 0});
    Engine::Transform& t = child->transform();
    Extensions::SetWorldPosX(t, 12);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2);
    Extensions::SetLocalPosY(t, -4);
    // The step of 5 is larger than the distance of 4, so y stops at exactly 0.
    Extensions::MoveLocalYTowardsZero(t, 5);
    EXPECT_EQ(t.localPosition().y, 0);
    Engine::Vector3 p = Extensions::LerpPosition(t, {20, 0, 0}, 2.0f);  // t limited to 1
    EXPECT_FLOAT_EQ(p.x, 20);
    // The lerp returns the new position and also applies it to the transform, in world space.
    EXPECT_FLOAT_EQ(t.position().x, 20);
    // Half-way from the initial scale of 1 to 3 is 2.
    EXPECT_FLOAT_EQ(Extensions::LerpLocalScale(t, {3, 3, 3}, 0.5f).x, 2);
    Extensions::SlerpLocalRotation(t, Engine::Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(t.localRotation().EulerAngles().y, 45, 1e-3);
    Extensions::ResetWorldPosRot(t);
    EXPECT_NEAR(t.position().x, 0, 1e-5);
    // The reset acts on the world position, so under a parent at x 10 the local x has to become
    // -10.
    EXPECT_NEAR(t.localPosition().x, -10, 1e-5);
}

TEST(ObjectGuards, DestroyedObjectsGiveDefaults) {
    Engine::Runtime runtime;
    auto* go = Engine::GameObject::Create("Bee");
    // These references outlive the object they point to; the second half of the test relies on
    // them noticing its destruction.
    Engine::Ref<Engine::Transform> transform = &go->transform();
    Engine::Ref<Engine::GameObject> object = go;
    EXPECT_EQ(Extensions::Maybe(
                  object, [](Engine::GameObject& g) { return g.name(); }, std::string("gone")),
              "Bee");
    EXPECT_EQ(Extensions::MaybeSceneObject(transform), go);
    EXPECT_EQ(Extensions::MaybeTransform(object), &go->transform());
    EXPECT_EQ((Extensions::MaybeGetComponent<Engine::Transform>(object)), &go->transform());
    // Immediate destruction lets the references be checked at once, with no frame stepped. From
    // here on go dangles, so the checks below use only the references.
    Engine::Object::DestroyImmediate(go);
    // The callback must not run for a destroyed object, since it takes a reference; the fallback
    // text is returned instead.
    EXPECT_EQ(Extensions::Maybe(
                  object, [](Engine::GameObject& g) { return g.name(); }, std::string("gone")),
              "gone");
    EXPECT_EQ(Extensions::MaybeSceneObject(transform), nullptr);
    EXPECT_EQ(Extensions::MaybeTransform(object), nullptr);
    EXPECT_EQ((Extensions::MaybeGetComponent<Engine::Transform>(object)), nullptr);
}
