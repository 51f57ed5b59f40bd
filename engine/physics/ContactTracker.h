#pragma once
// Finds the touching collider pairs of each physics step and turns their changes
// into Enter/Stay/Exit callbacks (the rules are in PhysicsWorld.h). Internal to the
// physics world; reuses its buffers, so a steady scene allocates nothing per step.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

class btCollisionWorld;

namespace Engine {

class Collider;

class ContactTracker {
public:
    explicit ContactTracker(btCollisionWorld& probes) : _probes(probes) {}

    /// Tests the broadphase pairs of the probe world, diffs them and sends the callbacks.
    void Update();
    /// Drops every pair of collider; when notify, both sides get their Exit now.
    void Remove(Collider& collider, bool notify);

private:
    enum class Kind : uint8_t { Trigger, Collision };
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Pair {
        uint64_t key = 0;  // instance ids of a and b, ordered
        Ref<Collider> a;
        Ref<Collider> b;
        Kind kind = Kind::Trigger;
        bool announced = false;  // Enter delivered
        bool removed = false;
        uint32_t firstPoint = 0;  // contact points of a collision, as seen from a
        uint32_t pointCount = 0;
    };
    struct Event {
        uint32_t pair;  // into _current, or _previous for an exit
        Phase phase;
    };

    void Collect();
    bool Test(Collider& a, Collider& b, Kind kind);
    void Diff();
    void Dispatch();
    void Deliver(const Pair& pair, Phase phase, const std::vector<ContactPoint>& points);
    void Send(Collider& self, Collider& other, Kind kind, Phase phase);

    btCollisionWorld& _probes;
    std::vector<Pair> _current;
    std::vector<Pair> _previous;
    std::vector<Pair> _found;
    std::vector<ContactPoint> _points;
    std::vector<ContactPoint> _foundPoints;
    std::vector<ContactPoint> _previousPoints;
    std::vector<Event> _events;
    Collision _collision;
};

}  // namespace Engine
