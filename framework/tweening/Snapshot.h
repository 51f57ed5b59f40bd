#pragma once
// Where a transform is: a position, a rotation and a scale, captured in chosen spaces.
// A snapshot never changes after it is made; With... make changed copies. It does not
// remember its spaces: pass the capture spaces again when applying it.
//
//   Snapshot rest(door, TransformSpace::Self);
//   Snapshot open = rest.WithRotation(Quaternion::Euler(0, 90, 0));
//   Snapshot::Lerp(rest, open, 0.5f).SetTransform(door, TransformSpace::Self);
//   rest.ToString();   // "Snapshot[ P: (1.0, 2.0, 3.0) | R: (0.0, 0.0, 0.0, 1.0) | S: (1.0, 1.0, 1.0) ]"
#include <any>
#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "framework/tweening/TransformSpace.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Snapshotting {

class Snapshot {
public:
    /// All ten numbers 0 (w included).
    Snapshot() = default;
    /// The three values, unchanged (the rotation is not normalised).
    Snapshot(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale);
    /// Captured from transform, each channel in its own space; throws std::out_of_range for another space.
    Snapshot(const Engine::Transform& transform, TransformSpace positionGetSpace,
             TransformSpace rotationGetSpace, TransformSpace scaleGetSpace = TransformSpace::Self);
    /// Position and rotation in getSpace; scale local if getLocalScale, else in getSpace.
    Snapshot(const Engine::Transform& transform, TransformSpace getSpace, bool getLocalScale = true);

    Engine::Vector3 Position() const { return _position; }
    Engine::Quaternion Rotation() const { return _rotation; }
    Engine::Vector3 Scale() const { return _scale; }

    /// Position and scale linear, rotation spherical, with t clamped to 0..1.
    static Snapshot Lerp(const Snapshot& a, const Snapshot& b, float t);
    /// Lerp(*this, other, t).
    Snapshot LerpTowards(const Snapshot& other, float t) const { return Lerp(*this, other, t); }
    /// A copy with the position replaced.
    Snapshot WithPosition(Engine::Vector3 position) const { return {position, _rotation, _scale}; }
    /// A copy with the rotation replaced.
    Snapshot WithRotation(Engine::Quaternion rotation) const { return {_position, rotation, _scale}; }
    /// A copy with the scale replaced.
    Snapshot WithScale(Engine::Vector3 scale) const { return {_position, _rotation, scale}; }

    /// Writes the enabled channels with setSpace for position and rotation.
    void SetTransform(Engine::Transform& transform, TransformSpace setSpace, bool setPosition = true,
                      bool setRotation = true, bool setLocalScale = true) const;
    /// Writes the enabled channels, in order position, rotation, local scale.
    void SetTransform(Engine::Transform& transform, bool setPosition = true,
                      TransformSpace positionSetSpace = TransformSpace::Self, bool setRotation = true,
                      TransformSpace rotationSetSpace = TransformSpace::Self,
                      bool setLocalScale = true) const;
    /// Writes Position (parent-relative for Self, world for World).
    void SetTransformPosition(Engine::Transform& transform, TransformSpace setSpace) const;
    /// Writes Rotation (parent-relative for Self, world for World).
    void SetTransformRotation(Engine::Transform& transform, TransformSpace setSpace) const;
    /// Writes Scale as the local scale.
    void SetTransformLocalScale(Engine::Transform& transform) const { transform.SetLocalScale(_scale); }

    /// Positions and scales within 1e-5, rotations with a dot product above 0.999999.
    bool ApproxEquals(const Snapshot& other) const;
    /// False unless obj holds a Snapshot; else ApproxEquals of it.
    bool ApproxEquals(const std::any& obj) const;
    /// All ten numbers equal as floats.
    bool Equals(const Snapshot& other) const;
    /// False unless obj holds a Snapshot; else Equals of it.
    bool Equals(const std::any& obj) const;
    /// A hash that agrees with Equals.
    int32_t GetHashCode() const;
    /// ApproxEquals, not the exact Equals.
    bool operator==(const Snapshot& other) const { return ApproxEquals(other); }

    /// Text form with "F1" numbers, culture-independent.
    std::string ToString() const { return ToString("F1"); }
    /// Text form with numbers in format ("F" and a digit count, or "G"; empty means "F1").
    std::string ToString(std::string_view format) const { return ToString(format, std::locale::classic()); }
    /// Text form with numbers in format, written with the decimal separator of locale.
    std::string ToString(std::string_view format, const std::locale& locale) const;
    /// An independent copy.
    Snapshot Clone() const { return *this; }

    /// Describes the record to the type registry: Position, Rotation and Scale.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Vector3 _position;
    Engine::Quaternion _rotation{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 _scale;
};

}  // namespace Brisklet::Tavoro::Common::Snapshotting
