/*
 * Checks searches for live components by class, base class and interface. MakeTagged creates
 * objects that carry a number, and TagsOf searches through the interface and returns those numbers
 * in the order found, so one comparison covers both membership and order. The tests then change
 * what should be found, by adding, deactivating, reparenting or destroying objects between
 * searches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

using Engine::GameObject;
using Engine::Object;

// Not derived from any engine class, so a search for it can't rely on the Component hierarchy
// alone.
struct ITagged {
    virtual ~ITagged() = default;
    virtual int Tag() const = 0;
};
// The interface is the second base, so its pointer differs from the Component pointer.
class Tagged : public Engine::Behaviour, public ITagged {
public:
    int tag = 0;
    int Tag() const override { return tag; }
};
class SpecialTagged final : public Tagged {};
class Plain : public Engine::Component {};

class TypeQueryTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;

    static Tagged* MakeTagged(int tag, bool active = true) {
        auto* t = GameObject::Create("T" + std::to_string(tag), nullptr, active)->AddComponent<Tagged>();
        t->tag = tag;
        return t;
    }
    // Calls Tag() through each pointer found, which gives the right number only if the pointer was
    // adjusted to the interface base.
    static std::vector<int> TagsOf(bool includeInactive = false) {
        std::vector<ITagged*> found;
        GameObject::FindObjectsOfType(found, includeInactive);
        std::vector<int> tags;
        for (const ITagged* t : found) tags.push_back(t->Tag());
        return tags;
    }
};

TEST_F(TypeQueryTest, FindsByClassAndInterfaceInCreationOrderWhetherMadeBeforeOrAfterTheFirstQuery) {
    MakeTagged(1);
    auto* special = GameObject::Create("S")->AddComponent<SpecialTagged>();
    special->tag = 2;
    EXPECT_EQ(TagsOf(), (std::vector<int>{1, 2}));  // the interface's list is filled from live components
    MakeTagged(3);
    GameObject::Create("P")->AddComponent<Plain>();
    EXPECT_EQ(TagsOf(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GameObject::FindObjectOfType<SpecialTagged>(), special);
    EXPECT_EQ(GameObject::FindObjectOfType<ITagged>()->Tag(), 1);
    std::vector<Tagged*> byClass;
    GameObject::FindObjectsOfType(byClass);
    ASSERT_EQ(byClass.size(), 3u);
    // A search by class includes derived types, at their place in creation order.
    EXPECT_EQ(byClass[1], special);
}

TEST_F(TypeQueryTest, InactiveObjectsOnlyWhenAskedAndActivityIsReadAtQueryTime) {
    MakeTagged(1, false);
    Tagged* child = MakeTagged(2);
    GameObject* parent = GameObject::Create("Parent", nullptr, false);
    child->transform().SetParent(&parent->transform(), false);
    // Object 1 is inactive itself, and object 2 is active but sits under an inactive parent, so
    // neither counts.
    EXPECT_EQ(GameObject::FindObjectOfType<Tagged>(), nullptr);
    EXPECT_EQ(TagsOf(true), (std::vector<int>{1, 2}));
    parent->SetActive(true);
    // Only the parent was switched; the child shows up because its activity is worked out when the
    // search runs.
    EXPECT_EQ(TagsOf(), (std::vector<int>{2}));
}

TEST_F(TypeQueryTest, DestroyedComponentsAndObjectsLeaveTheirLists) {
    std::vector<Tagged*> made;
    for (int i = 0; i < 200; ++i) made.push_back(MakeTagged(i));
    EXPECT_EQ(TagsOf().size(), 200u);
    std::vector<int> kept;
    for (int i = 0; i < 200; ++i) {
        if (i % 3 == 0) {
            kept.push_back(i);
        } else if (i % 3 == 1) {
            Object::DestroyImmediate(made[i]);  // the component alone
        } else {
            Object::Destroy(&made[i]->gameObject());  // deferred: still found until the frame ends
        }
    }
    // Of the numbers 0 to 199, 67 are kept, 67 are gone at once and 66 wait for the end of the
    // frame. That leaves 133, inactive ones included.
    EXPECT_EQ(TagsOf(true).size(), kept.size() + 66);
    runtime.Step(1.0f / 60.0f);
    // Compares the numbers and not just their count, so the order has to survive the removals as
    // well.
    EXPECT_EQ(TagsOf(true), kept);
    Tagged* late = MakeTagged(500);
    EXPECT_EQ(TagsOf().back(), 500);
    Object::DestroyImmediate(&late->gameObject());
    EXPECT_EQ(TagsOf(true), kept);
}

TEST_F(TypeQueryTest, EveryTransformIsFoundAndOtherTypesDoNotMatch) {
    for (int i = 0; i < 1000; ++i) GameObject::Create("Filler")->AddComponent<Plain>();
    Tagged* only = MakeTagged(9);
    EXPECT_EQ(GameObject::FindObjectOfType<Tagged>(), only);
    std::vector<Plain*> plains;
    GameObject::FindObjectsOfType(plains);
    EXPECT_EQ(plains.size(), 1000u);
    std::vector<Engine::Transform*> transforms;
    GameObject::FindObjectsOfType(transforms);
    // The 1000 fillers and the tagged object have one transform each.
    EXPECT_EQ(transforms.size(), 1001u);
}

}  // namespace
