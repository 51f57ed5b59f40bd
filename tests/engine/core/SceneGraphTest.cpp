/*
 * Exercises the object tree: weak references, component lookup, world and local poses, child
 * order, scene unloading and the allocations of stepped frames. Tests build small trees with
 * GameObject::Create, whose optional arguments give the parent and whether the object starts
 * active. Tree changes show at once, so most tests read results straight after the call. Only the
 * scene and allocation tests step the runtime, since an unload finishes during a frame and the
 * other measures frames.
 */
#include <gtest/gtest.h>

#include "tests/support/VectorAsserts.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/CountingAllocator.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using HoneyTest::ExpectNear;

// Has no engine base class, so looking up or referring to a component through it must work from an
// unrelated type.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};
// IGreeter is the second base, so its part of the object generally has a different address from
// the Behaviour part. Going between them takes a real conversion, not a reinterpreted pointer.
class Greeter : public Engine::Behaviour, public IGreeter {
public:
    int Greet() override { return 7; }
};
class Other : public Engine::Behaviour {};

class SceneGraphTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
};

TEST_F(SceneGraphTest, RefTurnsNullWhenObjectDiesAndSlotReuseDoesNotRevive) {
    GameObject* go = GameObject::Create("A");
    auto* greeter = go->AddComponent<Greeter>();
    Engine::Ref<GameObject> ref(go);
    Engine::Ref<Greeter> component(greeter);
    // Refers to the same component through the interface, and must turn null together with the
    // other two when the object dies.
    Engine::Ref<IGreeter> byInterface(greeter);
    EXPECT_EQ(byInterface->Greet(), 7);
    Engine::Object::DestroyImmediate(go);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(byInterface.get(), nullptr);
    // A new object may take the same slot; the old reference must stay empty.
    GameObject* fresh = GameObject::Create("B");
    EXPECT_EQ(ref.get(), nullptr);
    // A reference made now finds the new object, so only the one made before the destruction stays
    // empty.
    EXPECT_EQ(Engine::Ref<GameObject>(fresh).get(), fresh);
}

TEST_F(SceneGraphTest, GetComponentByTypeInterfaceChildrenAndFindOfTypeIncludingInactive) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", &root->transform(), false);
    auto* greeter = hidden->AddComponent<Greeter>();
    root->AddComponent<Other>();
    EXPECT_EQ(hidden->GetComponent<IGreeter>(), greeter);
    // Searches skip inactive objects by default; passing true includes them. The scene-wide search
    // below follows the same rule.
    EXPECT_EQ(root->GetComponentInChildren<Greeter>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Greeter>(true), greeter);
    EXPECT_EQ(GameObject::FindObjectOfType<Greeter>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Greeter>(true), greeter);
    // The upward search works from an inactive object, here finding the component on its active
    // parent.
    EXPECT_NE(hidden->GetComponentInParent<Other>(), nullptr);
}

TEST_F(SceneGraphTest, WorldPoseFollowsParentAndReparentingKeepsOrResetsIt) {
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and added
    // to the parent's (10, 0, 0).
    ExpectNear(child->transform().position(), {12, 0, 0});  // forward of a 90 degree yaw is +x
    ExpectNear(child->transform().forward(), {1, 0, 0});

    GameObject* other = GameObject::Create("O");
    // With true the world pose is kept, so the child's local values take over what the old parent
    // contributed: position (12, 0, 0) and scale 2.
    child->transform().SetParent(&other->transform(), true);
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    // With false those local values stay as they are and the world pose changes with the new
    // parent.
    child->transform().SetParent(&parent->transform(), false);
    ExpectNear(child->transform().localScale(), {2, 2, 2});
    ExpectNear(child->transform().localPosition(), {12, 0, 0});
    EXPECT_EQ(parent->transform().childCount(), 1);
    EXPECT_EQ(other->transform().childCount(), 0);
}

TEST_F(SceneGraphTest, ChildOrderSiblingIndexAndFind) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    // c is the only child of b, so this must leave the order under root alone, with a still first.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &a->transform());
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &b->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
    // The path is relative to the transform it is called on, one name per level, and an unmatched
    // name gives null.
    EXPECT_EQ(root->transform().Find("b/c"), &c->transform());
    EXPECT_EQ(root->transform().Find("b/x"), nullptr);
}

TEST_F(SceneGraphTest, ReparentUnderOwnDescendantIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    // Accepting this would make a loop of a and b. The call leaves both parent links as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST_F(SceneGraphTest, LookAtTurnsForwardTowardsTarget) {
    GameObject* go = GameObject::Create("A");
    go->transform().SetPosition({1, 0, 1});
    // The argument is a point, not a direction: from (1, 0, 1) to (1, 0, 5) is (0, 0, 4), hence
    // forward (0, 0, 1). The second target lies at (-4, 0, 0) from the object.
    go->transform().LookAt(Vector3{1, 0, 5});
    ExpectNear(go->transform().forward(), {0, 0, 1});
    go->transform().LookAt(Vector3{-3, 0, 1});
    ExpectNear(go->transform().forward(), {-1, 0, 0});
}

TEST_F(SceneGraphTest, DontDestroyOnLoadKeepsObjectsWhenScenesClose) {
    Engine::Scene level = Engine::SceneManager::CreateScene("Level");
    // New objects go into the active scene, so this must come before the two are created for the
    // unload to concern them.
    Engine::SceneManager::SetActiveScene(level);
    GameObject* kept = GameObject::Create("Kept");
    GameObject* dropped = GameObject::Create("Dropped");
    Engine::Ref<GameObject> keptRef(kept), droppedRef(dropped);
    GameObject::DontDestroyOnLoad(kept);
    auto op = Engine::SceneManager::UnloadSceneAsync(level);
    // The request alone closes nothing; the unload is carried out during the next step.
    EXPECT_FALSE(op->isDone());
    runtime.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(level.IsValid());
    EXPECT_EQ(droppedRef, nullptr);
    EXPECT_NE(keptRef, nullptr);
}

TEST_F(SceneGraphTest, SteadyStateFramesAllocateNothing) {
    class Spinner : public Engine::Behaviour {
    public:
        void Update() override { transform().Rotate({0, 1, 0}); }
        void FixedUpdate() override { transform().Translate({0, 0, 0.01f}); }
    };
    // Gives 400 spinners, half on roots and half on children, so each measured frame changes
    // transforms at both levels.
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("S");
        go->AddComponent<Spinner>();
        GameObject::Create("child", &go->transform())->AddComponent<Spinner>();
    }
    runtime.StepFrames(3);  // warm-up: Starts, list growth
    // Must be created after the warm-up, so that allocations made by setup and the first frames
    // are not counted.
    HoneyTest::AllocationCounter counter;
    runtime.StepFrames(120);
    EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
