/*
 * Reads a transform's position, rotation and scale into plain values, then blends, compares,
 * hashes, prints or writes them back. Each read picks a getter by space and each position or
 * rotation write picks a setter the same way, with any space other than Self or World going to
 * ThrowSpaceOutOfRange. Scale differs: it can be read in world space but is written only as local
 * scale. The hash follows the exact Equals, so two snapshots that are merely approximately equal
 * may hash differently.
 */
#include "framework/tweening/Snapshot.h"

#include <cstring>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "engine/content/TypeRegistry.h"
#include "engine/math/Scalar.h"

namespace Brisklet::Tavoro::Common::Snapshotting {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

Vector3 ReadPosition(const Engine::Transform& t, TransformSpace space, const char* parameter) {
    if (space == TransformSpace::Self) return t.localPosition();
    if (space == TransformSpace::World) return t.position();
    // This call must not return, because the function has no value to give after it.
    ThrowSpaceOutOfRange(parameter, space);
}

Quaternion ReadRotation(const Engine::Transform& t, TransformSpace space, const char* parameter) {
    if (space == TransformSpace::Self) return t.localRotation();
    if (space == TransformSpace::World) return t.rotation();
    ThrowSpaceOutOfRange(parameter, space);
}

Vector3 ReadScale(const Engine::Transform& t, TransformSpace space) {
    if (space == TransformSpace::Self) return t.localScale();
    if (space == TransformSpace::World) return t.lossyScale();
    ThrowSpaceOutOfRange("scaleGetSpace", space);
}

/// Bits of a float that agree with float equality (0 and -0 alike).
uint32_t Bits(float f) {
    // Copying the bytes reads the representation without breaking the aliasing rules.
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return f == 0.0f ? 0u : bits;
}

// Order-dependent, and unsigned so that overflow wraps: three zeros give 17 * 31 = 527, then
// 16337, then 506447.
uint32_t Hash(const float* values, int count) {
    uint32_t h = 17;
    for (int i = 0; i < count; ++i) h = h * 31u + Bits(values[i]);
    return h;
}

/// Digits after the point of a fixed format, or -1 for the general format.
int Precision(std::string_view format) {
    // Results by format: empty gives 1, "F" gives 2, "F0" gives 0 and "G" gives -1; "G2" fails the
    // next test and throws.
    if (format.empty()) return 1;
    char kind = format[0];
    if ((kind == 'G' || kind == 'g') && format.size() == 1) return -1;
    if (kind != 'F' && kind != 'f') throw std::invalid_argument("Snapshot: unsupported number format");
    if (format.size() == 1) return 2;
    int digits = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') throw std::invalid_argument("Snapshot: unsupported number format");
        // For "F12" digits goes 0, 1, then 1 * 10 + 2 = 12.
        digits = digits * 10 + (c - '0');
    }
    return digits;
}

// Numbers take the precision and locale already set on out, but the separator is fixed, so a
// decimal-comma locale prints (1,5, 2,0, 3,0).
void Write(std::ostringstream& out, const float* values, int count) {
    out << '(';
    for (int i = 0; i < count; ++i) out << (i ? ", " : "") << values[i];
    out << ')';
}

}  // namespace

Snapshot::Snapshot(Vector3 position, Quaternion rotation, Vector3 scale)
    : _position(position), _rotation(rotation), _scale(scale) {}

Snapshot::Snapshot(const Engine::Transform& transform, TransformSpace positionGetSpace,
                   TransformSpace rotationGetSpace, TransformSpace scaleGetSpace) {
    // Position is read first, so when several spaces are invalid the exception names
    // positionGetSpace.
    Vector3 position = ReadPosition(transform, positionGetSpace, "positionGetSpace");
    Quaternion rotation = ReadRotation(transform, rotationGetSpace, "rotationGetSpace");
    Vector3 scale = ReadScale(transform, scaleGetSpace);
    _position = position;
    _rotation = rotation;
    _scale = scale;
}

Snapshot::Snapshot(const Engine::Transform& transform, TransformSpace getSpace, bool getLocalScale)
    : Snapshot(transform, getSpace, getSpace, getLocalScale ? TransformSpace::Self : getSpace) {}

Snapshot Snapshot::Lerp(const Snapshot& a, const Snapshot& b, float t) {
    // The vector blends below do not clamp, so t is limited once for all three channels; 1.5
    // becomes 1 and lands on b.
    t = Engine::Scalar::Clamp01(t);
    return {Vector3::LerpUnclamped(a._position, b._position, t),
            Quaternion::Slerp(a._rotation, b._rotation, t), Vector3::LerpUnclamped(a._scale, b._scale, t)};
}

void Snapshot::SetTransform(Engine::Transform& transform, TransformSpace setSpace, bool setPosition,
                            bool setRotation, bool setLocalScale) const {
    // Six arguments fit only the per-channel overload, so this does not call itself.
    SetTransform(transform, setPosition, setSpace, setRotation, setSpace, setLocalScale);
}

void Snapshot::SetTransform(Engine::Transform& transform, bool setPosition, TransformSpace positionSetSpace,
                            bool setRotation, TransformSpace rotationSetSpace, bool setLocalScale) const {
    // The space of a disabled channel is never checked. An invalid rotation space throws after the
    // position has been written.
    if (setPosition) SetTransformPosition(transform, positionSetSpace);
    if (setRotation) SetTransformRotation(transform, rotationSetSpace);
    if (setLocalScale) SetTransformLocalScale(transform);
}

void Snapshot::SetTransformPosition(Engine::Transform& transform, TransformSpace setSpace) const {
    if (setSpace == TransformSpace::Self) {
        transform.SetLocalPosition(_position);
    } else if (setSpace == TransformSpace::World) {
        transform.SetPosition(_position);
    } else {
        ThrowSpaceOutOfRange(nullptr, setSpace);
    }
}

void Snapshot::SetTransformRotation(Engine::Transform& transform, TransformSpace setSpace) const {
    if (setSpace == TransformSpace::Self) {
        transform.SetLocalRotation(_rotation);
    } else if (setSpace == TransformSpace::World) {
        transform.SetRotation(_rotation);
    } else {
        ThrowSpaceOutOfRange(nullptr, setSpace);
    }
}

bool Snapshot::ApproxEquals(const Snapshot& other) const {
    // Squared lengths avoid a square root: a gap of 0.000005 gives 2.5e-11 and passes, 0.00002
    // gives 4e-10 and fails. The dot product measures closeness only for unit-length rotations.
    return (_position - other._position).SqrMagnitude() < 9.99999944e-11f &&
           Quaternion::Dot(_rotation, other._rotation) > 0.999998987f &&
           (_scale - other._scale).SqrMagnitude() < 9.99999944e-11f;
}

bool Snapshot::ApproxEquals(const std::any& obj) const {
    // The pointer form of any_cast yields null for an empty any or another type instead of
    // throwing.
    const Snapshot* other = std::any_cast<Snapshot>(&obj);
    return other && ApproxEquals(*other);
}

bool Snapshot::Equals(const Snapshot& other) const {
    return _position == other._position && _rotation == other._rotation && _scale == other._scale;
}

bool Snapshot::Equals(const std::any& obj) const {
    const Snapshot* other = std::any_cast<Snapshot>(&obj);
    return other && Equals(*other);
}

int32_t Snapshot::GetHashCode() const {
    const float p[] = {_position.x, _position.y, _position.z};
    const float r[] = {_rotation.x, _rotation.y, _rotation.z, _rotation.w};
    const float s[] = {_scale.x, _scale.y, _scale.z};
    // Multiplying before each XOR makes the channel order count, so swapping position and scale
    // normally changes the result.
    uint32_t h = (Hash(p, 3) * 397u ^ Hash(r, 4)) * 397u ^ Hash(s, 3);
    return static_cast<int32_t>(h);
}

std::string Snapshot::ToString(std::string_view format, const std::locale& locale) const {
    // Parsed first, so an unsupported format throws before any text is built.
    const int precision = Precision(format);
    std::ostringstream out;
    out.imbue(locale);
    // "G" skips this and keeps the stream default of six significant digits, so 0.1234567 prints
    // as 0.123457.
    if (precision >= 0) out << std::fixed << std::setprecision(precision);
    const float p[] = {_position.x, _position.y, _position.z};
    const float r[] = {_rotation.x, _rotation.y, _rotation.z, _rotation.w};
    const float s[] = {_scale.x, _scale.y, _scale.z};
    out << "Snapshot[ P: ";
    Write(out, p, 3);
    out << " | R: ";
    Write(out, r, 4);
    out << " | S: ";
    Write(out, s, 3);
    out << " ]";
    return out.str();
}

void Snapshot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<Snapshot>("Snapshot")
        .Field("Position", &Snapshot::_position)
        .Field("Rotation", &Snapshot::_rotation)
        .Field("Scale", &Snapshot::_scale);
}

}  // namespace Brisklet::Tavoro::Common::Snapshotting
