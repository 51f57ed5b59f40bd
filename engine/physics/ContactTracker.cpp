/*
 * Turns the overlapping probe pairs of a step into callbacks in three passes. Collect narrows the
 * broadphase pairs to those that touch and sorts them by key, Diff merges that list with the last
 * step's into events, and Dispatch delivers each event to both colliders. During an update the
 * callbacks run in the last pass, when the lists are settled. A callback that removes a collider
 * marks its pairs instead of erasing them, so the indices held by the events stay good.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// The collider with the lower index must come first, so that a pair has the same key whichever way
// Bullet lists it. Indices 2 and 7 give 0x0000000200000007.
uint64_t PairKey(const Collider& a, const Collider& b) {
    return (static_cast<uint64_t>(a.handle().index) << 32) | b.handle().index;
}

// Collects the contact points of one pair within a distance, as seen from first.
struct PointCollector final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* first = nullptr;
    std::vector<ContactPoint>* out = nullptr;
    bool touching = false;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float distance = cp.getDistance();
        if (distance > m_closestDistanceThreshold) return 0;
        touching = true;
        if (!out) return 0;
        // Bullet's normal points from object 1 towards object 0.
        bool firstIsZero = w0->getCollisionObject() == first;
        // ContactPoint wants the point on the other collider and the normal towards first. When
        // first is object 1, the point on A is taken and the normal turned round.
        Vector3 normal = FromBullet(cp.m_normalWorldOnB);
        Vector3 onB = FromBullet(cp.getPositionWorldOnB());
        Vector3 onA = FromBullet(cp.getPositionWorldOnA());
        out->push_back(firstIsZero ? ContactPoint{onB, normal, distance}
                                   : ContactPoint{onA, -normal, distance});
        return 0;
    }
};

bool HasDynamicBody(const Collider& c) {
    const Rigidbody* body = c.attachedRigidbody();
    return body && !body->isKinematic();
}

}  // namespace

void ContactTracker::Update() {
    Collect();
    Diff();
    Dispatch();
}

void ContactTracker::Collect() {
    _found.clear();
    _foundPoints.clear();
    btBroadphasePairArray& pairs = _probes.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* objA = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* objB = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        auto* a = static_cast<Collider*>(objA->getUserPointer());
        auto* b = static_cast<Collider*>(objB->getUserPointer());
        if (a->handle().index > b->handle().index) std::swap(a, b);
        if (a->isTrigger() || b->isTrigger()) {
            if (a->attachedRigidbody() || b->attachedRigidbody()) Test(*a, *b, Kind::Trigger);
        } else if (HasDynamicBody(*a) || HasDynamicBody(*b)) {
            Test(*a, *b, Kind::Collision);
        }
    }
    // The merge in Diff needs key order. Sorting moves the pairs but not their points, as each
    // pair holds its offset into _foundPoints.
    std::sort(_found.begin(), _found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

bool ContactTracker::Test(Collider& a, Collider& b, Kind kind) {
    PointCollector collector;
    collector.first = a._probe.get();
    collector.m_closestDistanceThreshold = kind == Kind::Trigger ? 0.0f : PhysicsWorld::contactOffset;
    auto first = static_cast<uint32_t>(_foundPoints.size());
    if (kind == Kind::Collision) collector.out = &_foundPoints;
    _probes.contactPairTest(a._probe.get(), b._probe.get(), collector);
    if (!collector.touching) return false;
    Pair pair;
    pair.key = PairKey(a, b);
    pair.a = &a;
    pair.b = &b;
    pair.kind = kind;
    pair.firstPoint = first;
    pair.pointCount = static_cast<uint32_t>(_foundPoints.size()) - first;
    _found.push_back(pair);
    return true;
}

void ContactTracker::Diff() {
    // The last step's pairs become the previous ones and the found pairs the current ones, each
    // list moving together with the points its offsets index. The oldest buffers end up in _found
    // and _foundPoints, where Collect clears and refills them.
    std::swap(_previous, _current);
    std::swap(_previousPoints, _points);
    std::swap(_current, _found);
    std::swap(_points, _foundPoints);
    _events.clear();
    size_t i = 0;
    size_t j = 0;
    auto exitPrevious = [&] {
        if (!_previous[i].removed && _previous[i].announced)
            _events.push_back({static_cast<uint32_t>(i), Phase::Exit});
        ++i;
    };
    // Both lists are sorted, so one walk finds the changes. With previous keys 3, 5 and current
    // keys 5, 8 it yields Exit for 3, Stay for 5 and Enter for 8.
    while (i < _previous.size() || j < _current.size()) {
        if (j == _current.size() || (i < _previous.size() && _previous[i].key < _current[j].key)) {
            exitPrevious();
        } else if (i == _previous.size() || _current[j].key < _previous[i].key) {
            _events.push_back({static_cast<uint32_t>(j++), Phase::Enter});
        } else if (_previous[i].removed || _previous[i].kind != _current[j].kind) {
            // Re-registered collider or a pair that changed kind: start over.
            exitPrevious();
            _events.push_back({static_cast<uint32_t>(j++), Phase::Enter});
        } else {
            _current[j].announced = _previous[i].announced;
            _events.push_back({static_cast<uint32_t>(j++), Phase::Stay});
            ++i;
        }
    }
}

void ContactTracker::Dispatch() {
    for (size_t e = 0; e < _events.size(); ++e) {
        const Event event = _events[e];
        if (event.phase == Phase::Exit) {
            Deliver(_previous[event.pair], Phase::Exit, _previousPoints);
            continue;
        }
        Pair& pair = _current[event.pair];
        // An earlier callback in this loop may have removed the pair, and Remove has then already
        // dealt with any Exit it was owed.
        if (pair.removed) continue;
        // Set before delivery, so that a Remove from inside the Enter callback knows an Exit is
        // owed.
        if (event.phase == Phase::Enter) pair.announced = true;
        Deliver(pair, event.phase, _points);
    }
}

void ContactTracker::Deliver(const Pair& pair, Phase phase, const std::vector<ContactPoint>& points) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (!a || !b) return;
    auto begin = points.begin() + pair.firstPoint;
    auto end = begin + (phase == Phase::Exit ? 0 : pair.pointCount);
    if (pair.kind == Kind::Collision) _collision._contacts.assign(begin, end);
    Send(*a, *b, pair.kind, phase);
    if (pair.kind == Kind::Collision) {
        // Seen from b, the point slides along the normal to a's surface and the normal flips. A
        // point at height 0 with normal (0, 1, 0) and separation -0.02 becomes height -0.02 with
        // normal (0, -1, 0).
        for (ContactPoint& p : _collision._contacts) {
            p.point += p.normal * p.separation;
            p.normal = -p.normal;
        }
    }
    // The first callback may have destroyed a collider or removed the pair, so both are checked
    // again. An Exit ignores the removed flag, since Remove sets it before delivering.
    if ((phase == Phase::Exit || !pair.removed) && pair.b.get() && pair.a.get())
        Send(*b, *a, pair.kind, phase);
}

void ContactTracker::Send(Collider& self, Collider& other, Kind kind, Phase phase) {
    GameObject& go = self.gameObject();
    _collision._other = &other;
    for (size_t i = 0; i < go.componentCount(); ++i) {
        Behaviour* behaviour = go.GetComponentAt(i)->AsBehaviour();
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (kind == Kind::Trigger) {
            if (phase == Phase::Enter) behaviour->OnTriggerEnter(other);
            if (phase == Phase::Stay) behaviour->OnTriggerStay(other);
            if (phase == Phase::Exit) behaviour->OnTriggerExit(other);
        } else {
            if (phase == Phase::Enter) behaviour->OnCollisionEnter(_collision);
            if (phase == Phase::Stay) behaviour->OnCollisionStay(_collision);
            if (phase == Phase::Exit) behaviour->OnCollisionExit(_collision);
        }
    }
}

void ContactTracker::Remove(Collider& collider, bool notify) {
    for (size_t i = 0; i < _current.size(); ++i) {
        Pair& pair = _current[i];
        if (pair.removed || (pair.a.handle() != collider.handle() && pair.b.handle() != collider.handle()))
            continue;
        // Marked before delivery, so that a nested Remove from the Exit callback skips this pair
        // and the next Diff doesn't send a second Exit.
        pair.removed = true;
        if (notify && pair.announced) {
            pair.announced = false;
            Deliver(pair, Phase::Exit, _points);
        }
    }
}

}  // namespace Engine
