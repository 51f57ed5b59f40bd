// Colliders and bodies made from an object template: designer fields reach the
// physics world, and bad template values warn by object name.
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace {

using Engine::ContentValue;
using namespace PhysicsTest;

// Builds object templates by hand, instantiates them and checks that the field values arrive in
// the physics components. Bool, Number and Vector wrap plain values as template content; Node and
// Add collect nodes and components in the fixture's data. Physics types have to be registered
// before Add, which looks up types and fields by name. The finished data goes into a Prefab, and
// its instance is stepped like any other scene.
ContentValue Bool(bool b) {
    ContentValue v;
    v.kind = ContentValue::Kind::Bool;
    v.boolean = b;
    return v;
}
ContentValue Number(double n) {
    ContentValue v;
    v.kind = ContentValue::Kind::Float;
    v.number = n;
    return v;
}
ContentValue Vector(float x, float y, float z) {
    ContentValue v;
    v.kind = ContentValue::Kind::Floats;
    v.floats = {x, y, z, 0};
    v.integer = 3;
    return v;
}

class TemplateTest : public PhysicsScene {
protected:
    // Shared by the whole process, so SetUp registers the same types again for each test and
    // registration has to tolerate that.
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    Engine::TemplateData data;

    void SetUp() override { Engine::RegisterPhysicsTypes(registry); }
    // Returns an index and not a reference, because a later Node call may reallocate the vector.
    // Parents are set through these indices too.
    int Node(const char* name) {
        Engine::TemplateNode node;
        node.name = name;
        data.nodes.push_back(node);
        return static_cast<int>(data.nodes.size()) - 1;
    }
    void Add(int node, const char* type, std::vector<std::pair<const char*, ContentValue>> fields) {
        Engine::TemplateComponent component;
        component.type = registry.Find(type);
        // A failed ASSERT leaves Add but not the calling test. The component is appended at the
        // very end, so an unknown type or field never leaves a half-filled one in the data.
        ASSERT_NE(component.type, nullptr) << type;
        component.node = node;
        for (auto& [name, value] : fields) {
            int index = component.type->FieldIndex(name);
            ASSERT_GE(index, 0) << type << "." << name;
            component.fields.push_back({index, value});
        }
        data.components.push_back(component);
    }
};

TEST_F(TemplateTest, TemplateFieldsMakeATriggerAndAKinematicBody) {
    int zone = Node("Zone");
    int ball = Node("Ball");
    data.nodes[ball].parent = zone;
    Add(zone, "BoxCollider", {{"isTrigger", Bool(true)}, {"size", Vector(3, 3, 3)}});
    // The sphere spans x = 0.95 to 1.45. A box left at its default size would end at 0.5 and miss
    // it, so the enter proves that the size field arrived.
    Add(ball, "SphereCollider", {{"radius", Number(0.25)}, {"center", Vector(1.2f, 0, 0)}});
    Add(ball, "Rigidbody", {{"isKinematic", Bool(true)}, {"mass", Number(2.0)}});
    Engine::Prefab prefab("Tests/Zone", data);
    Engine::GameObject* root = Engine::Instantiate(prefab);
    // Attached before the first step, so the enter raised there is not missed. The lookup by base
    // class finds the box on the root.
    ContactRecorder* onZone = Record(root->GetComponent<Engine::Collider>());
    auto* body = root->GetComponentInChildren<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->mass(), 2.0f);
    runtime.StepFrames(2);
    EXPECT_EQ(onZone->Count("TriggerEnter"), 1) << "the sphere's centre (1.2) is inside the 3 m box";
}

TEST_F(TemplateTest, BadTemplateValuesWarnAndTheRestOfTheLevelWorks) {
    Engine::CaptureLogSink log;
    int level = Node("Level");
    int bad = Node("NegativeBox");
    int dot = Node("ZeroBall");
    int crate = Node("Crate");
    data.nodes[bad].parent = data.nodes[dot].parent = data.nodes[crate].parent = level;
    // 1 m thick and centred at -0.5, which puts the top of the floor at y = 0.
    Add(level, "BoxCollider", {{"size", Vector(20, 1, 20)}, {"center", Vector(0, -0.5f, 0)}});
    // This node and the zero-radius ball stay at the origin, right below the crate. If either had
    // a usable shape there, the crate would come to rest above 0.5.
    Add(bad, "BoxCollider", {{"size", Vector(-1, 1, 1)}});
    Add(dot, "SphereCollider", {{"radius", Number(0)}});
    data.nodes[crate].position = {0, 2, 0};
    Add(crate, "BoxCollider", {});
    // A bad mass must not cost the crate its body: it still has to fall from y = 2 within the 2 s
    // stepped below.
    Add(crate, "Rigidbody", {{"mass", Number(-3)}});
    Engine::Prefab prefab("Tests/Level", data);
    Engine::GameObject* root = Engine::Instantiate(prefab);
    runtime.StepFrames(100);
    for (const char* name : {"'NegativeBox'", "'ZeroBall'", "'Crate'"})
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, name)) << name;
    Engine::Transform* crateTransform = root->transform().Find("Crate");
    ASSERT_NE(crateTransform, nullptr);
    EXPECT_NEAR(crateTransform->position().y, 0.5f, 0.03f) << "the crate still falls and lands";
}

}  // namespace
