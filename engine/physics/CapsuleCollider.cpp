/*
 * Gives a capsule collider its Bullet shape and, for triangle users, a box around it. The setters
 * store values unchecked and mark the shape changed; a radius that is not positive is refused when
 * either form is made.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/physics/ShapeTriangles.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    _direction = direction;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 scale) const {
    if (_radius <= 0.0f) {
        WarnInvalid("capsule radius must be positive");
        return nullptr;
    }
    int axis = static_cast<int>(_direction);
    float along = scale[axis];
    // The caps must stay round, so the larger of the two cross-axis scales sets the radius.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float radius = _radius * across;
    // Bullet wants the length without the caps. Radius 0.5 and height 2 along y at scale (1, 2, 3)
    // give radius 1.5 and cylinder 4 - 3 = 1; a negative result becomes 0, a sphere.
    float cylinder = std::max(0.0f, _height * along - 2.0f * radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

bool CapsuleCollider::AppendTriangles(std::vector<Vector3>& out) const {
    if (_radius <= 0.0f) return false;
    Vector3 size = Vector3::One() * (2.0f * _radius);
    // The default capsule becomes a 1 x 2 x 1 box, whose corners reach past the round caps.
    size[static_cast<int>(_direction)] = std::max(_height, 2.0f * _radius);
    AppendBoxTriangles(transform(), center(), size, out);
    return true;
}

void CapsuleCollider::RegisterType(TypeRegistry& registry) {
    registry.Enum<Direction>("CapsuleDirection",
                             {{"X", Direction::X}, {"Y", Direction::Y}, {"Z", Direction::Z}});
    registry.Component<CapsuleCollider>("CapsuleCollider")
        .Inherit<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

}  // namespace Engine
