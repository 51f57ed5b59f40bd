// Object templates: every field kind loads, instances are independent fresh
// trees whose internal references point to the new copies, nested templates
// take their overrides, and every component exists before any Awake.
#include <gtest/gtest.h>

#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using namespace ContentTest;
using Engine::GameObject;
using Engine::Prefab;
using Engine::Quaternion;
using Engine::Vector3;

// Each test loads a template from the valid fixture folder, instantiates it and compares the new
// objects with the values in the JSON files. Hive covers the field kinds, event lists and
// references inside one template. Swarm nests other templates with overrides, and Big nests
// further templates to check that overrides reach more than one level down. Awake has already run
// when Instantiate() returns, so these tests check their instances without stepping the runtime.
class TemplateTest : public ContentFixture {
protected:
    // Repeated calls with one path return the same cached template, so a reference field can be
    // compared with the result of a second Load().
    Prefab* Load(const char* path) { return assets().LoadAsset<Prefab>(path); }
};

TEST_F(TemplateTest, HiveLoadsEveryFieldKind) {
    Prefab* hive = Load("Prefabs/Hive");
    ASSERT_NE(hive, nullptr);
    GameObject* go = Engine::Instantiate(*hive);
    auto* e = go->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->number, 42);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->label, "honey");
    EXPECT_EQ(e->flavour, Flavour::Heather);
    EXPECT_FLOAT_EQ(e->size.y, 4.0f);
    EXPECT_FLOAT_EQ(e->offset.y, 1.0f);
    // The channel is 128 of 255, about 0.502 and not exactly one half.
    EXPECT_FLOAT_EQ(e->tint.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(e->tint.a, 1.0f);
    EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e->points.size(), 2u);
    // The reference must lead to the root of this instance and not to the template it was copied
    // from.
    EXPECT_EQ(e->points[1].get(), &go->transform());
    EXPECT_FLOAT_EQ(e->weights.at("heavy"), 4.0f);
    EXPECT_EQ(e->stock.at(Flavour::Clover), 7);
    EXPECT_FLOAT_EQ(e->stage.duration, 3.0f);
    EXPECT_EQ(e->stage.bees, 0);  // omitted: the default stays
    EXPECT_EQ(e->stage.notes, (std::vector<std::string>{"calm"}));
    // An explicit false differs from a value that was never set: an empty optional would fail this
    // comparison.
    EXPECT_EQ(e->maybe, std::optional<bool>(false));
    EXPECT_EQ(e->spawn.get(), Load("Prefabs/Bee"));
    ASSERT_TRUE(e->settings);
    EXPECT_EQ(e->settings->capacity, 25);
    EXPECT_EQ(e->level.path, "Scenes/Level");
    EXPECT_FLOAT_EQ(e->curve.Evaluate(0.5f), 1.0f);  // two keys without tangents: a straight line

    // Node properties.
    EXPECT_EQ(go->tag(), "Respawn");
    EXPECT_EQ(go->layer(), 3);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f);
    EXPECT_NEAR(go->transform().eulerAngles().y, 90.0f, 1e-3f);
    Engine::Transform* sleeping = go->transform().Find("Sleeping");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_FALSE(sleeping->gameObject().activeSelf());
    // The component is switched off on its own, apart from its inactive object, so both flags have
    // to load.
    EXPECT_FALSE(sleeping->gameObject().GetComponent<Counter>()->enabled());
}

TEST_F(TemplateTest, EventListsCallWiredMethodsOnTheNewCopies) {
    GameObject* go = Engine::Instantiate(*Load("Prefabs/Hive"));
    auto* e = go->GetComponent<Everything>();
    auto* keeper = e->counter.get();
    ASSERT_NE(keeper, nullptr);
    // The counter the field refers to must sit on the Keeper child of this instance, so the calls
    // below act on the new copy.
    EXPECT_EQ(&keeper->gameObject(), &go->transform().Find("Keeper")->gameObject());
    e->onFire.Invoke();
    // The count loads as 10, and the wired call adds 1. The same event also sets the text and
    // switches off the target.
    EXPECT_EQ(keeper->count, 11);
    EXPECT_EQ(keeper->last, "fired");
    EXPECT_FALSE(e->target->activeSelf());
    // This event passes its own argument on to the wired method: 11 + 5 = 16.
    e->onScore.Invoke(5);
    EXPECT_EQ(keeper->count, 16);
}

// Instance a is changed after b exists, and b must keep its values. Instance c is made after the
// changes, so its fresh values show that the template wasn't altered either.
TEST_F(TemplateTest, InstancesAreIndependentOfEachOtherAndOfTheTemplate) {
    Prefab* hive = Load("Prefabs/Hive");
    GameObject* a = Engine::Instantiate(*hive);
    GameObject* b = Engine::Instantiate(*hive);
    auto* ea = a->GetComponent<Everything>();
    auto* eb = b->GetComponent<Everything>();
    EXPECT_NE(ea->counter.get(), eb->counter.get());
    // Different pointers alone would not prove enough: the counter must also belong to b's own
    // tree.
    EXPECT_EQ(&eb->counter->gameObject().transform().root(), &b->transform());
    ea->numbers.push_back(4);
    ea->counter->count = 0;
    a->transform().Find("Door")->gameObject().SetActive(false);
    EXPECT_EQ(eb->numbers.size(), 3u);
    EXPECT_EQ(eb->counter->count, 10);
    EXPECT_TRUE(eb->target->activeSelf());
    GameObject* c = Engine::Instantiate(*hive);
    EXPECT_EQ(c->GetComponent<Everything>()->numbers.size(), 3u);
    EXPECT_EQ(c->GetComponent<Everything>()->counter->count, 10);
}

TEST_F(TemplateTest, EveryComponentExistsWithItsFieldsBeforeAnyAwake) {
    GameObject* go = Engine::Instantiate(*Load("Prefabs/Hive"));
    // One entry means that Awake ran once. It already saw the linked counter with its loaded value
    // of 10, which could not work if each component woke as soon as it was added.
    EXPECT_EQ(go->GetComponent<Everything>()->moments, (std::vector<std::string>{"Awake counter=10"}));
}

TEST_F(TemplateTest, InstantiateAtPositionUnderParentAndFromAReference) {
    Engine::Ref<Prefab> bee = Load("Prefabs/Bee");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* go =
        Engine::Instantiate(bee, Vector3(1, 2, 3), Quaternion::Euler(0, 180, 0), &parent->transform());
    EXPECT_EQ(go->transform().parent(), &parent->transform());
    // The position is in world space: under a parent at x = 10 the instance still stands at x = 1,
    // not 11.
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(go->transform().eulerAngles().y, 180.0f, 1e-3f);
    // With a type argument, Instantiate returns that component of the new instance and not the
    // object.
    EXPECT_NE(Engine::Instantiate<Counter>(bee), nullptr);

    Engine::CaptureLogSink log;
    // An empty reference gives null and a logged error; it doesn't stop the game.
    EXPECT_EQ(Engine::Instantiate(Engine::Ref<Prefab>()), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "template is missing"));
}

// A root that destroys itself in Awake or OnEnable must give null from each form of Instantiate,
// so callers never receive a destroyed object. No Step() runs before the Find calls, so the root
// and its child must be gone by then.
TEST_F(TemplateTest, ARootDestroyedWhileItIsCreatedGivesNoInstance) {
    for (const char* path : {"Prefabs/VanishInAwake", "Prefabs/VanishInOnEnable"}) {
        Engine::Ref<Prefab> vanishing = Load(path);
        EXPECT_EQ(Engine::Instantiate(*vanishing), nullptr) << path;
        EXPECT_EQ(Engine::Instantiate(vanishing, Vector3(1, 2, 3), Quaternion::Identity()), nullptr) << path;
        EXPECT_EQ(Engine::Instantiate<SelfDestroyer>(vanishing), nullptr) << path;
        EXPECT_EQ(GameObject::Find("Vanishing"), nullptr) << path;
        EXPECT_EQ(GameObject::Find("Leaf"), nullptr) << path;
    }
}

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndExposeInnerIds) {
    GameObject* swarm = Engine::Instantiate(*Load("Prefabs/Swarm"));
    Engine::Transform* first = swarm->transform().Find("Bee");
    Engine::Transform* queen = swarm->transform().Find("Queen");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(queen, nullptr);
    // The first bee keeps the template's own count of 1; only the queen's is overridden, to 50.
    EXPECT_EQ(first->gameObject().GetComponent<Counter>()->count, 1);
    EXPECT_EQ(queen->gameObject().GetComponent<Counter>()->count, 50);
    EXPECT_FLOAT_EQ(queen->localPosition().x, 5.0f);
    EXPECT_EQ(queen->gameObject().GetComponent<Pickup>()->value, 9);  // added component after the nested ones
    EXPECT_NE(queen->Find("Crown"), nullptr);
    // The queen's wing was renamed by an override: on the first bee the same child is still called
    // Wing.
    Engine::Transform* bigWing = queen->Find("BigWing");
    ASSERT_NE(bigWing, nullptr);
    auto* coin = bigWing->gameObject().GetComponent<Coin>();
    EXPECT_FALSE(coin->enabled());
    EXPECT_FLOAT_EQ(coin->spin, 1.0f);
    EXPECT_EQ(coin->value, 5);  // not overridden: the nested template's value
    EXPECT_FLOAT_EQ(bigWing->localScale().x, 3.0f);
    // Overrides belong to one nested instance, so the first bee's wing keeps the spin of 90 from
    // the template.
    EXPECT_EQ(first->Find("Wing")->gameObject().GetComponent<Coin>()->spin, 90.0f);

    auto* e = swarm->GetComponent<Everything>();
    // References in the outer template can point at objects inside nested ones, and they must lead
    // to the copies in this swarm.
    EXPECT_EQ(e->counter.get(), first->gameObject().GetComponent<Counter>());
    EXPECT_EQ(e->points[0].get(), bigWing);
    EXPECT_EQ(e->target.get(), &queen->gameObject());
}

TEST_F(TemplateTest, TwiceNestedOverridesReachTheInnermostTemplate) {
    Prefab* big = Load("Prefabs/Big");
    ASSERT_NE(big, nullptr);
    // One root plus two swarms of six nodes each: the swarm itself, two for the first bee and
    // three for the queen, so 13.
    EXPECT_EQ(big->nodeCount(), 1 + 2 * (1 + 2 + 3));
    GameObject* go = Engine::Instantiate(*big);
    std::vector<Counter*> counters;
    go->GetComponentsInChildren(counters, true);
    std::vector<int> counts;
    for (Counter* c : counters) counts.push_back(c->count);
    // The counters come in tree order, two for each swarm. In the second swarm the outermost
    // override, 7, wins over the 50 that the Swarm template sets for its queen.
    EXPECT_EQ(counts, (std::vector<int>{1, 50, 1, 7}));
}

}  // namespace
