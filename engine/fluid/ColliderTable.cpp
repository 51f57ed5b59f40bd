/*
 * Holds colliders in slots addressed by integer handles and turns them into world-space snapshots
 * for a solver. SetPose writes the pose at the end of a step, Place blends from the start pose to
 * it without changing the table, and CommitPoses makes the end pose the next start. CommitPoses
 * therefore belongs after the last Place of a step; earlier, it would erase the motion.
 */
#include "engine/fluid/ColliderTable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine::Fluid {

namespace {
// Writes a row-major rotation matrix; the formula holds for unit quaternions only.
void ToMatrix(Quaternion q, float m[9]) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    m[0] = 1 - 2 * (yy + zz), m[1] = 2 * (xy - wz), m[2] = 2 * (xz + wy);
    m[3] = 2 * (xy + wz), m[4] = 1 - 2 * (xx + zz), m[5] = 2 * (yz - wx);
    m[6] = 2 * (xz - wy), m[7] = 2 * (yz + wx), m[8] = 1 - 2 * (xx + yy);
}
}  // namespace

// Takes an offset already relative to the collider's position, since only rotation is undone here.
// The transposed matrix, which is its inverse, brings the offset into local space, and the matrix
// itself turns the normal back to world space.
SurfacePoint PlacedCollider::ShapeSurface(Vector3 d) const {
    const float* m = rotation;
    Vector3 local{m[0] * d.x + m[3] * d.y + m[6] * d.z, m[1] * d.x + m[4] * d.y + m[7] * d.z,
                  m[2] * d.x + m[5] * d.y + m[8] * d.z};
    SurfacePoint s = shape.Surface(local, scale);
    Vector3 n = s.normal;
    s.normal = {m[0] * n.x + m[1] * n.y + m[2] * n.z, m[3] * n.x + m[4] * n.y + m[5] * n.z,
                m[6] * n.x + m[7] * n.y + m[8] * n.z};
    return s;
}

// Freed slots are reused, last freed first, so a handle kept after Remove can come to name a
// different collider.
int ColliderTable::Add(const ColliderShape& shape, bool solid, const void* owner) {
    int handle;
    if (!_free.empty()) {
        handle = _free.back();
        _free.pop_back();
    } else {
        handle = Size();
        _entries.emplace_back();
    }
    Entry& entry = _entries[static_cast<size_t>(handle)];
    // Clears what the slot's previous collider left, including placed, so the new one's first pose
    // is treated as a first pose.
    entry = Entry{};
    entry.shape = shape;
    entry.solid = solid;
    entry.owner = owner;
    entry.alive = true;
    return handle;
}

ColliderTable::Entry* ColliderTable::Find(int handle) {
    if (!IsValid(handle)) {
        Log::Warning("Fluid ColliderTable: no collider with handle " + std::to_string(handle));
        return nullptr;
    }
    return &_entries[static_cast<size_t>(handle)];
}

// The slot stays in the vector because handles are indices into it. Clearing alive makes a second
// Remove fail in Find, which keeps the handle from entering the free list twice.
void ColliderTable::Remove(int handle) {
    if (Entry* entry = Find(handle)) {
        entry->alive = false;
        entry->owner = nullptr;
        _free.push_back(handle);
    }
}

bool ColliderTable::IsValid(int handle) const {
    return handle >= 0 && handle < Size() && _entries[static_cast<size_t>(handle)].alive;
}

const void* ColliderTable::Owner(int handle) const {
    return IsValid(handle) ? _entries[static_cast<size_t>(handle)].owner : nullptr;
}

void ColliderTable::SetPose(int handle, const ColliderPose& pose) {
    if (Entry* entry = Find(handle)) {
        entry->to = pose;
        // The first pose fills both ends, so a new collider appears in place with no velocity
        // instead of sweeping in from the default pose.
        if (!entry->placed) entry->from = pose;
        entry->placed = true;
    }
}

ColliderPose ColliderTable::Pose(int handle) const {
    return IsValid(handle) ? _entries[static_cast<size_t>(handle)].to : ColliderPose{};
}

void ColliderTable::SetShape(int handle, const ColliderShape& shape) {
    if (Entry* entry = Find(handle)) entry->shape = shape;
}

void ColliderTable::SetSolid(int handle, bool solid) {
    if (Entry* entry = Find(handle)) entry->solid = solid;
}

void ColliderTable::SetEnabled(int handle, bool enabled) {
    if (Entry* entry = Find(handle)) entry->enabled = enabled;
}

// t runs from 0 at the start pose to 1 at the end pose. Earlier contents of out are dropped, and
// its indices need not match handles because dead and disabled entries are skipped.
void ColliderTable::Place(float t, float stepTime, float reach, std::vector<PlacedCollider>& out) const {
    out.clear();
    for (int handle = 0; handle < Size(); ++handle) {
        const Entry& entry = _entries[static_cast<size_t>(handle)];
        if (!entry.alive || !entry.enabled) continue;
        PlacedCollider placed;
        placed.handle = handle;
        placed.solid = entry.solid;
        placed.shape = entry.shape;
        placed.position = Vector3::LerpUnclamped(entry.from.position, entry.to.position, t);
        placed.scale = Vector3::LerpUnclamped(entry.from.scale, entry.to.scale, t);
        placed.boxHalf =
            Vector3::Scale(entry.shape.halfExtents,
                           {std::fabs(placed.scale.x), std::fabs(placed.scale.y), std::fabs(placed.scale.z)});
        // Uses the full movement of the step, so the velocity is the same for whatever t is asked:
        // 0.1 units over 0.02 s gives 5 units per second. Rotation and scale changes don't
        // contribute.
        placed.velocity =
            stepTime > 0.0f ? (entry.to.position - entry.from.position) / stepTime : Vector3::Zero();
        ToMatrix(Quaternion::Lerp(entry.from.rotation, entry.to.rotation, t), placed.rotation);
        Vector3 half = entry.shape.LocalBounds(placed.scale);
        const float* m = placed.rotation;
        // Absolute matrix elements give the world-aligned half size of the rotated box. A half
        // size of (1, 1, 1) turned 45 degrees about y becomes about (1.41, 1, 1.41).
        Vector3 world{std::fabs(m[0]) * half.x + std::fabs(m[1]) * half.y + std::fabs(m[2]) * half.z,
                      std::fabs(m[3]) * half.x + std::fabs(m[4]) * half.y + std::fabs(m[5]) * half.z,
                      std::fabs(m[6]) * half.x + std::fabs(m[7]) * half.y + std::fabs(m[8]) * half.z};
        // Widens the bounds on each side so that particles within reach of the surface also pass a
        // bounds test.
        world += Vector3(reach, reach, reach);
        placed.boundsMin = placed.position - world;
        placed.boundsMax = placed.position + world;
        out.push_back(placed);
    }
}

void ColliderTable::CommitPoses() {
    // A collider that gets no new pose afterwards has equal ends, so it rests with zero velocity
    // in the next step.
    for (Entry& entry : _entries) entry.from = entry.to;
}

}  // namespace Engine::Fluid
