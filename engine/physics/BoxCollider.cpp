/*
 * Gives a box collider its two forms: a Bullet shape for physics and world triangles for callers
 * such as the navigation build. Both refuse a size that is not positive on every axis, but only
 * MakeShape warns.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeTriangles.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 scale) const {
    if (_size.x <= 0.0f || _size.y <= 0.0f || _size.z <= 0.0f) {
        WarnInvalid("box size must be positive on every axis");
        return nullptr;
    }
    // Bullet takes half extents: size (2, 1, 2) at scale (1, 3, 1) gives (1, 1.5, 1). The margin
    // is then 0.04; a box with 0.1 edges gets 0.01.
    Vector3 half = Vector3::Scale(_size, scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // Keep the margin inside small boxes so they stay their true size.
    shape->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return shape;
}

bool BoxCollider::AppendTriangles(std::vector<Vector3>& out) const {
    if (_size.x <= 0.0f || _size.y <= 0.0f || _size.z <= 0.0f) return false;
    AppendBoxTriangles(transform(), center(), _size, out);
    return true;
}

void BoxCollider::RegisterType(TypeRegistry& registry) {
    registry.Component<BoxCollider>("BoxCollider").Inherit<Collider>().Field("size", &BoxCollider::_size);
}

}  // namespace Engine
