// Component lookups over objects, components and ray-cast hits; closest and
// farthest selection with its tie rule; the trigger adapter's event lists.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/utility/SceneQueries.h"
#include "framework/utility/TriggerEventAdapter.h"

namespace {

using Brisklet::Tavoro::Common::Core::InvalidOperationException;
using Engine::GameObject;
using Engine::Vector3;
namespace SceneQueries = Brisklet::Tavoro::Common::Utility::SceneQueries;

// Carries no behaviour of its own. It is only a type to look up, so a test decides through At's
// marked flag which objects a query can find.
class Marker : public Engine::Behaviour {};

// Counts the trigger contacts of its object, to show they happened.
class ContactCount : public Engine::Behaviour {
public:
    // Enters and exits share this one sum, so a single pass through a trigger ends at 2. Stays are
    // not counted.
    int contacts = 0;
    void OnTriggerEnter(Engine::Collider&) override { ++contacts; }
    void OnTriggerExit(Engine::Collider&) override { ++contacts; }
};

// GoogleTest builds a new fixture for each test, so each one gets its own runtime. Frame time and
// fixed step are both 0.02 s.
class SceneQueriesTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    // Creates the object, places it and, when marked is set, gives it a Marker. The fixture keeps
    // no pointer to it.
    GameObject* At(const char* name, Vector3 position, bool marked) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        if (marked) go->AddComponent<Marker>();
        return go;
    }
};

TEST_F(SceneQueriesTest, SelectComponentMapsEachElementAndFirstSkipsEmptyOnes) {
    // Only b and c are marked, so the mapping must yield three entries: null for a, then the
    // markers of b and c. Nulls keep their place and the order follows the input.
    std::vector<GameObject*> objects{At("a", {}, false), At("b", {}, true), At("c", {}, true)};
    std::vector<Marker*> found;
    for (Marker* m : SceneQueries::SelectComponent<Marker>(objects)) found.push_back(m);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], nullptr);
    EXPECT_EQ(found[1], objects[1]->GetComponent<Marker>());
    EXPECT_EQ(SceneQueries::FirstComponent<Marker>(objects), found[1]);

    // b is left out here, so the first marker reached through transforms is that of c, which is
    // found[2].
    std::vector<Engine::Transform*> transforms{&objects[0]->transform(), &objects[2]->transform()};
    EXPECT_EQ(SceneQueries::FirstComponentOrDefault<Marker>(transforms), found[2])
        << "components look on their object";
}

TEST_F(SceneQueriesTest, NoElementWithTheComponentGivesEmptyOrFails) {
    std::vector<GameObject*> objects{At("a", {}, false), At("b", {}, false)};
    // Elements that merely lack the component give null from the OrDefault form, while the plain
    // form throws.
    EXPECT_EQ(SceneQueries::FirstComponentOrDefault<Marker>(objects), nullptr);
    // Written as try and catch because the message is checked as well as the type. FAIL covers the
    // path where nothing is thrown.
    try {
        SceneQueries::FirstComponent<Marker>(objects);
        FAIL() << "expected a throw";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
    // A null element is not the same as an object without the component: even the OrDefault form
    // throws for it.
    std::vector<GameObject*> withEmpty{nullptr};
    EXPECT_THROW(SceneQueries::FirstComponentOrDefault<Marker>(withEmpty), InvalidOperationException);
}

TEST_F(SceneQueriesTest, RaycastHitsLookOnTheHitTransform) {
    // Both spheres lie on the +z ray from the origin, at 3 and 6. The nearer one has no Marker, so
    // the lookup must pass over it. With just one marked object, the result doesn't depend on the
    // order of the hits.
    At("plain", {0, 0, 3}, false)->AddComponent<Engine::SphereCollider>();
    GameObject* marked = At("marked", {0, 0, 6}, true);
    marked->AddComponent<Engine::SphereCollider>();
    std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll({}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(SceneQueries::FirstComponent<Marker>(hits), marked->GetComponent<Marker>());
    // The unmarked hit must still appear as a null entry, so exactly one of the two is empty. The
    // hits are passed as a temporary this time.
    int empty = 0;
    for (Marker* m : SceneQueries::SelectComponent<Marker>(Engine::Physics::RaycastAll({}, {0, 0, 1})))
        empty += !m;
    EXPECT_EQ(empty, 1);
}

TEST_F(SceneQueriesTest, ClosestAndFarthestPickTheLastAmongEqualDistances) {
    const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {-2, 0, 0}};
    EXPECT_EQ(SceneQueries::SelectClosest(points, {0, 0, 0}), Vector3(0, 0, 0));
    // From x = 1 the distances are 1, 1 and 3. The first two tie and the later one, (2, 0, 0),
    // wins.
    EXPECT_EQ(SceneQueries::SelectClosest(points, {1, 0, 0}), Vector3(2, 0, 0));
    // Both outer points are 2 away from the origin, so the later one, (-2, 0, 0), wins here too.
    EXPECT_EQ(SceneQueries::SelectFarthest(points, {0, 0, 0}), Vector3(-2, 0, 0));
    EXPECT_EQ(SceneQueries::SelectFarthest(std::vector<Vector3>{{5, 5, 5}}, {}), Vector3(5, 5, 5));

    // The distances from the origin are 1 and 9. The result is the element itself, an object or a
    // transform, not its position.
    std::vector<GameObject*> objects{At("near", {1, 0, 0}, false), At("far", {0, 9, 0}, false)};
    EXPECT_EQ(SceneQueries::SelectClosest(objects, {}), objects[0]);
    std::vector<Engine::Transform*> transforms{&objects[0]->transform(), &objects[1]->transform()};
    EXPECT_EQ(SceneQueries::SelectFarthest(transforms, {}), transforms[1]);

    // With no elements there is nothing to return, so selection throws with the same message as
    // FirstComponent.
    try {
        SceneQueries::SelectClosest(std::vector<Vector3>{}, {});
        FAIL() << "expected a throw";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
}

TEST_F(SceneQueriesTest, TriggerAdapterForwardsEachCallbackToItsList) {
    using Brisklet::Tavoro::Common::Utility::TriggerEventAdapter;
    // The zone sits at the origin and the player starts 5 away on z, outside it, so that entering
    // is caused by a later move.
    GameObject* zone = At("SellZone", {}, false);
    zone->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* adapter = zone->AddComponent<TriggerEventAdapter>();
    GameObject* player = At("Player", {0, 0, 5}, false);
    player->AddComponent<Engine::SphereCollider>();
    player->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    std::vector<std::string> seen;
    adapter->onEnter.AddListener(
        [&](Engine::Collider& c) { seen.push_back("enter " + c.gameObject().name()); });
    adapter->onStay.AddListener([&](Engine::Collider&) { seen.push_back("stay"); });
    adapter->onExit.AddListener(
        [&](Engine::Collider& c) { seen.push_back("exit " + c.gameObject().name()); });
    // The first step runs with the two apart and must add nothing to seen. After the move to the
    // origin, two frames give one enter and one stay. The move back and one more step give the
    // exit.
    runtime.Step();
    player->transform().SetPosition({});
    runtime.StepFrames(2);
    player->transform().SetPosition({0, 0, 5});
    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Player", "stay", "exit Player"}));
}

TEST_F(SceneQueriesTest, TriggerAdapterWithoutListenersDoesNothing) {
    using Brisklet::Tavoro::Common::Utility::TriggerEventAdapter;
    GameObject* zone = At("Zone", {}, false);
    zone->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    auto* adapter = zone->AddComponent<TriggerEventAdapter>();
    // Sits on the same object as the adapter and proves that the callbacks arrived. Without it,
    // the test would also pass if no contact took place.
    auto* count = zone->AddComponent<ContactCount>();
    GameObject* player = At("Player", {}, false);
    player->AddComponent<Engine::SphereCollider>();
    player->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    EXPECT_NO_THROW(runtime.StepFrames(3));
    // No step follows before the count is checked, so the exit must be delivered during the
    // SetActive call itself.
    EXPECT_NO_THROW(player->SetActive(false));
    EXPECT_EQ(count->contacts, 2) << "enter and exit reached the object";
    EXPECT_EQ(adapter->onEnter.GetPersistentEventCount(), 0);
}

}  // namespace
