#pragma once
// A capsule collider: a cylinder with hemispherical ends along one local axis.
// height is the full length including both caps (at least twice the radius).
#include "engine/physics/Collider.h"

namespace Engine {

class TypeRegistry;

class CapsuleCollider final : public Collider {
public:
    /// Registers the component and its direction enum with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Axis the capsule runs along: 0 = x, 1 = y, 2 = z.
    enum class Direction { X = 0, Y = 1, Z = 2 };

    /// Radius of the caps; must be positive.
    float radius() const { return _radius; }
    void SetRadius(float radius);
    /// Full length from cap to cap; a value below twice the radius makes a sphere.
    float height() const { return _height; }
    void SetHeight(float height);
    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);

    bool AppendTriangles(std::vector<Vector3>& out) const override;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Direction _direction = Direction::Y;
};

}  // namespace Engine
