#pragma once
// The fluid's table of collider handles: shapes with a pose, solid or report-only, each
// naming its owner through an opaque pointer.
//
//   int ground = solver.Colliders().Add(Engine::Fluid::ColliderShape::Plane(), true, &groundComponent);
//   solver.Colliders().SetPose(ground, {position, rotation, scale});
//   auto* owner = static_cast<const FluidCollider*>(solver.Colliders().Owner(contact.colliderHandle));
//
// A handle is an index into the table; freed indices are reused. Poses set between two steps
// are reached during the next step: each substep moves the collider a share of the way.
#include <vector>

#include "engine/fluid/ColliderShape.h"
#include "engine/math/Quaternion.h"

namespace Engine::Fluid {

/// World placement of a collider: position, rotation and the scale applied to its shape.
struct ColliderPose {
    Vector3 position = Vector3::Zero();
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
};

/// A collider placed for one substep, ready for the particle loops.
struct PlacedCollider {
    int handle = -1;
    bool solid = true;
    ColliderShape shape;
    Vector3 position;
    Vector3 scale;
    float rotation[9] = {};  ///< local to world, row-major
    Vector3 boxHalf;         ///< half size of a box shape at its scale
    Vector3 velocity;        ///< metres per second over the current step
    Vector3 boundsMin;       ///< world box around the shape, grown by the reach
    Vector3 boundsMax;

    /// Surface point of a world point, with the normal in world space.
    SurfacePoint Surface(Vector3 worldPoint) const {
        Vector3 d = worldPoint - position;
        // A plane is local y = 0: its distance is the local y and its normal the world image of local +y.
        const float* m = rotation;
        if (shape.type == ColliderShapeType::Plane)
            return {m[1] * d.x + m[4] * d.y + m[7] * d.z, {m[1], m[4], m[7]}};
        if (shape.type != ColliderShapeType::Box) return ShapeSurface(d);
        Vector3 local{m[0] * d.x + m[3] * d.y + m[6] * d.z, m[1] * d.x + m[4] * d.y + m[7] * d.z,
                      m[2] * d.x + m[5] * d.y + m[8] * d.z};
        SurfacePoint s = BoxSurface(local, boxHalf);
        Vector3 n = s.normal;
        s.normal = {m[0] * n.x + m[1] * n.y + m[2] * n.z, m[3] * n.x + m[4] * n.y + m[5] * n.z,
                    m[6] * n.x + m[7] * n.y + m[8] * n.z};
        return s;
    }
    /// Surface point of a shape other than a plane, for an offset d from the collider's position.
    SurfacePoint ShapeSurface(Vector3 d) const;
    /// Whether a world point lies inside the grown bounds, grown again by extra on every side.
    bool Near(Vector3 p, float extra = 0.0f) const {
        return p.x >= boundsMin.x - extra && p.x <= boundsMax.x + extra && p.y >= boundsMin.y - extra &&
               p.y <= boundsMax.y + extra && p.z >= boundsMin.z - extra && p.z <= boundsMax.z + extra;
    }
};

class ColliderTable {
public:
    /// Registers a collider and returns its handle; owner is kept for Owner() and never read.
    int Add(const ColliderShape& shape, bool solid, const void* owner);
    /// Frees a handle; contacts stop naming it from the next step on.
    void Remove(int handle);
    /// Whether a handle names a registered collider.
    bool IsValid(int handle) const;
    /// The owner given at registration, or nullptr for a free or unknown handle.
    const void* Owner(int handle) const;
    /// Size of the table, free entries included (handles are below it).
    int Size() const { return static_cast<int>(_entries.size()); }

    /// Target pose of the next step; the first pose after Add places the collider at once.
    void SetPose(int handle, const ColliderPose& pose);
    /// The pose the collider reaches at the end of the next step.
    ColliderPose Pose(int handle) const;
    void SetShape(int handle, const ColliderShape& shape);
    /// Solid colliders push particles out; report-only ones only produce contacts.
    void SetSolid(int handle, bool solid);
    /// A disabled collider neither pushes nor reports.
    void SetEnabled(int handle, bool enabled);

    /// Places every enabled collider at share t (0..1) of the step from its last pose to its target.
    void Place(float t, float stepTime, float reach, std::vector<PlacedCollider>& out) const;
    /// Makes every target pose the starting pose of the next step.
    void CommitPoses();

private:
    struct Entry {
        ColliderShape shape;
        ColliderPose from;
        ColliderPose to;
        const void* owner = nullptr;
        bool solid = true;
        bool enabled = true;
        bool alive = false;
        bool placed = false;
    };

    Entry* Find(int handle);
    std::vector<Entry> _entries;
    std::vector<int> _free;
};

}  // namespace Engine::Fluid
