/*
 * Reads one part of a Transform's pose, changes it and writes it back through the matching setter.
 * The single-axis functions pass axis 0, 1 or 2 to shared local or world helpers, and the
 * interpolating ones return the value they have just set. No state is kept between calls, so each
 * call starts from wherever the transform stands at that moment.
 */
#include "framework/utility/TransformExtensions.h"

#include "engine/math/Scalar.h"
#include "framework/utility/NumberExtensions.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {
// Clamping t keeps the result between the two ends: from 2 to 10, t 0.25 gives 4 and t 1.5 gives
// 10, not 14.
Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * Engine::Scalar::Clamp01(t);
}

// p is a copy, so the changed component reaches the transform only through SetLocalPosition; the
// other two go back as they were read.
void SetLocalAxis(Transform& transform, int axis, float value) {
    Vector3 p = transform.localPosition();
    p[axis] = value;
    transform.SetLocalPosition(p);
}

void SetWorldAxis(Transform& transform, int axis, float value) {
    Vector3 p = transform.position();
    p[axis] = value;
    transform.SetPosition(p);
}

void MoveLocalAxisTowardsZero(Transform& transform, int axis, float delta) {
    SetLocalAxis(transform, axis, MoveTowardsZero(transform.localPosition()[axis], delta));
}
}  // namespace

void SetLocalPosX(Transform& transform, float x) {
    SetLocalAxis(transform, 0, x);
}
void SetLocalPosY(Transform& transform, float y) {
    SetLocalAxis(transform, 1, y);
}
void SetLocalPosZ(Transform& transform, float z) {
    SetLocalAxis(transform, 2, z);
}
void SetWorldPosX(Transform& transform, float x) {
    SetWorldAxis(transform, 0, x);
}
void SetWorldPosY(Transform& transform, float y) {
    SetWorldAxis(transform, 1, y);
}
void SetWorldPosZ(Transform& transform, float z) {
    SetWorldAxis(transform, 2, z);
}
void MoveLocalXTowardsZero(Transform& transform, float delta) {
    MoveLocalAxisTowardsZero(transform, 0, delta);
}
void MoveLocalYTowardsZero(Transform& transform, float delta) {
    MoveLocalAxisTowardsZero(transform, 1, delta);
}
void MoveLocalZTowardsZero(Transform& transform, float delta) {
    MoveLocalAxisTowardsZero(transform, 2, delta);
}

// Repeated calls with the same t close a fraction of the gap that is left, not of the first one:
// from 0 towards 8 with t 0.5 the steps are 4, 6, 7.
Vector3 LerpPosition(Transform& transform, Vector3 target, float t) {
    Vector3 result = Lerp(transform.position(), target, t);
    transform.SetPosition(result);
    return result;
}

Vector3 LerpLocalPosition(Transform& transform, Vector3 target, float t) {
    Vector3 result = Lerp(transform.localPosition(), target, t);
    transform.SetLocalPosition(result);
    return result;
}

Vector3 LerpLocalScale(Transform& transform, Vector3 target, float t) {
    Vector3 result = Lerp(transform.localScale(), target, t);
    transform.SetLocalScale(result);
    return result;
}

Quaternion SlerpRotation(Transform& transform, Quaternion target, float t) {
    Quaternion result = Quaternion::Slerp(transform.rotation(), target, Engine::Scalar::Clamp01(t));
    transform.SetRotation(result);
    return result;
}

Quaternion SlerpLocalRotation(Transform& transform, Quaternion target, float t) {
    Quaternion result = Quaternion::Slerp(transform.localRotation(), target, Engine::Scalar::Clamp01(t));
    transform.SetLocalRotation(result);
    return result;
}

void ResetWorldPosRot(Transform& transform) {
    transform.SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
}

// Takes two setter calls, so position is already zero while the old rotation still stands; the
// world version hands over both in one call.
void ResetLocalPosRot(Transform& transform) {
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetLocalRotation(Quaternion::Identity());
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
