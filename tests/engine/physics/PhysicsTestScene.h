#pragma once
// Shared fixture for the physics tests: a runtime with one fixed step per frame and
// a behaviour that records every contact callback it receives, with the step number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace PhysicsTest {

/// One received callback: "TriggerEnter", "CollisionStay", ... with the other object's name.
struct Received {
    std::string what;
    std::string other;
    int step;
    int contacts;
};

class ContactRecorder : public Engine::Behaviour {
public:
    std::vector<Received> log;
    int* step = nullptr;

    int Count(const std::string& what) const {
        int n = 0;
        for (const Received& r : log) n += r.what == what;
        return n;
    }
    /// Steps of the callbacks of one kind, in order.
    std::vector<int> Steps(const std::string& what) const {
        std::vector<int> steps;
        for (const Received& r : log)
            if (r.what == what) steps.push_back(r.step);
        return steps;
    }
    void OnTriggerEnter(Engine::Collider& other) override { Note("TriggerEnter", other, 0); }
    void OnTriggerStay(Engine::Collider& other) override { Note("TriggerStay", other, 0); }
    void OnTriggerExit(Engine::Collider& other) override { Note("TriggerExit", other, 0); }
    void OnCollisionEnter(Engine::Collision& c) override {
        Note("CollisionEnter", c.collider(), c.contactCount());
    }
    void OnCollisionStay(Engine::Collision& c) override {
        Note("CollisionStay", c.collider(), c.contactCount());
    }
    void OnCollisionExit(Engine::Collision& c) override {
        Note("CollisionExit", c.collider(), c.contactCount());
    }

private:
    void Note(const char* what, Engine::Collider& other, int contacts) {
        log.push_back({what, other.gameObject().name(), step ? *step : -1, contacts});
    }
};

/// Counts the fixed steps so recorders can stamp callbacks with the step they came in.
class StepCounter : public Engine::Behaviour {
public:
    int step = 0;
    void FixedUpdate() override { ++step; }
};

class PhysicsScene : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    StepCounter* counter = Engine::GameObject::Create("Counter")->AddComponent<StepCounter>();

    template <class C>
    C* Make(const std::string& name, Engine::Vector3 position) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform().SetPosition(position);
        return go->AddComponent<C>();
    }
    ContactRecorder* Record(Engine::Component* on) {
        auto* recorder = on->gameObject().AddComponent<ContactRecorder>();
        recorder->step = &counter->step;
        return recorder;
    }
};

}  // namespace PhysicsTest
