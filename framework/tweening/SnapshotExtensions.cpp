/*
 * Moves pose data between a live transform and a snapshot in three ways: at once, by a fraction
 * per call, or through a tween handed back to the caller. Capture and apply calls go straight on
 * to Snapshot, so its own space rules hold there. Calls that choose between local and world here
 * pass the space through CheckSpace first. Nothing is kept between calls, and a snapshot does not
 * know its capture space, so the caller must pass the matching one.
 */
#include "framework/tweening/SnapshotExtensions.h"

#include "engine/tween/TransformTweens.h"

namespace Brisklet::Tavoro::Common::Snapshotting {

using Engine::Quaternion;
using Engine::TransformTweens;
using Engine::Vector3;

namespace {

// Lets World and Self through and throws for anything else, such as a number cast to the enum.
// Callers afterwards test only for Self, so without this check a bad value would be handled as
// World.
void CheckSpace(TransformSpace space) {
    if (space != TransformSpace::World && space != TransformSpace::Self) ThrowSpaceOutOfRange("space", space);
}

}  // namespace

Snapshot SnapshotExtensions::TakeSnapshot(const Transform& t, TransformSpace positionGetSpace,
                                          TransformSpace rotationGetSpace, TransformSpace scaleGetSpace) {
    return Snapshot(t, positionGetSpace, rotationGetSpace, scaleGetSpace);
}

Snapshot SnapshotExtensions::TakeSnapshot(const Transform& t, TransformSpace getSpace, bool getLocalScale) {
    return Snapshot(t, getSpace, getLocalScale);
}

void SnapshotExtensions::SetFromSnapshot(Transform& t, const Snapshot& snapshot, TransformSpace setSpace,
                                         bool setPosition, bool setRotation, bool setLocalScale) {
    // The one space fills both the position and the rotation slot; scale takes none, as it is
    // written as the local scale.
    snapshot.SetTransform(t, setPosition, setSpace, setRotation, setSpace, setLocalScale);
}

void SnapshotExtensions::SetFromSnapshot(Transform& t, const Snapshot& snapshot, bool setPosition,
                                         TransformSpace positionSetSpace, bool setRotation,
                                         TransformSpace rotationSetSpace, bool setLocalScale) {
    snapshot.SetTransform(t, setPosition, positionSetSpace, setRotation, rotationSetSpace, setLocalScale);
}

void SnapshotExtensions::SetPositionFromSnapshot(Transform& t, const Snapshot& s, TransformSpace setSpace) {
    s.SetTransformPosition(t, setSpace);
}

void SnapshotExtensions::SetRotationFromSnapshot(Transform& t, const Snapshot& s, TransformSpace setSpace) {
    s.SetTransformRotation(t, setSpace);
}

void SnapshotExtensions::SetLocalScaleFromSnapshot(Transform& t, const Snapshot& s) {
    s.SetTransformLocalScale(t);
}

Vector3 SnapshotExtensions::LerpPosition(Transform& t, const Snapshot& target, float f,
                                         TransformSpace space) {
    // Checked before the transform is read or written, so a bad space leaves it unchanged.
    CheckSpace(space);
    const bool local = space == TransformSpace::Self;
    // The start is the current value, not a stored one, so repeated calls close in on the target:
    // from x = 2 toward 10 with f = 0.25, the first call gives 4 and the second 5.5.
    Vector3 value = Vector3::Lerp(local ? t.localPosition() : t.position(), target.Position(), f);
    local ? t.SetLocalPosition(value) : t.SetPosition(value);
    return value;
}

Quaternion SnapshotExtensions::SlerpRotation(Transform& t, const Snapshot& target, float f,
                                             TransformSpace space) {
    CheckSpace(space);
    const bool local = space == TransformSpace::Self;
    // The start, the target and the write-back must all be in one space; mixing them would bring
    // the parent's rotation into the result.
    Quaternion value = Quaternion::Slerp(local ? t.localRotation() : t.rotation(), target.Rotation(), f);
    local ? t.SetLocalRotation(value) : t.SetRotation(value);
    return value;
}

Vector3 SnapshotExtensions::LerpLocalScale(Transform& t, const Snapshot& target, float f) {
    Vector3 value = Vector3::Lerp(t.localScale(), target.Scale(), f);
    t.SetLocalScale(value);
    return value;
}

void SnapshotExtensions::Lerp(Transform& t, const Snapshot& target, float f, TransformSpace space,
                              bool lerpPosition, bool slerpRotation, bool lerpLocalScale) {
    Lerp(t, target, f, lerpPosition, space, slerpRotation, space, lerpLocalScale);
}

void SnapshotExtensions::Lerp(Transform& t, const Snapshot& target, float f, bool lerpPosition,
                              TransformSpace positionSpace, bool slerpRotation, TransformSpace rotationSpace,
                              bool lerpLocalScale) {
    // Each step checks its own space, so the space of a switched-off channel is not looked at.
    if (lerpPosition) LerpPosition(t, target, f, positionSpace);
    if (slerpRotation) SlerpRotation(t, target, f, rotationSpace);
    if (lerpLocalScale) LerpLocalScale(t, target, f);
}

Engine::Tween SnapshotExtensions::DOMove(Transform& t, const Snapshot& s, float duration, bool snapping) {
    // The end value is taken out of s here, so later changes to s do not reach the tween.
    return TransformTweens::Move(t, s.Position(), duration, snapping);
}

Engine::Tween SnapshotExtensions::DOLocalMove(Transform& t, const Snapshot& s, float duration,
                                              bool snapping) {
    return TransformTweens::LocalMove(t, s.Position(), duration, snapping);
}

Engine::Tween SnapshotExtensions::DOOrientPosition(Transform& t, const Snapshot& s, TransformSpace space,
                                                   float duration, bool snapping) {
    // Needed before the choice below, whose second branch takes every value other than Self.
    CheckSpace(space);
    return space == TransformSpace::Self ? DOLocalMove(t, s, duration, snapping)
                                         : DOMove(t, s, duration, snapping);
}

Engine::Tween SnapshotExtensions::DORotateQuaternion(Transform& t, const Snapshot& s, float duration) {
    return TransformTweens::Rotate(t, s.Rotation(), duration);
}

Engine::Tween SnapshotExtensions::DOLocalRotateQuaternion(Transform& t, const Snapshot& s, float duration) {
    return TransformTweens::LocalRotate(t, s.Rotation(), duration);
}

Engine::Tween SnapshotExtensions::DOOrientRotation(Transform& t, const Snapshot& s, TransformSpace space,
                                                   float duration) {
    CheckSpace(space);
    return space == TransformSpace::Self ? DOLocalRotateQuaternion(t, s, duration)
                                         : DORotateQuaternion(t, s, duration);
}

Engine::Tween SnapshotExtensions::DOScale(Transform& t, const Snapshot& s, float duration) {
    return TransformTweens::Scale(t, s.Scale(), duration);
}

}  // namespace Brisklet::Tavoro::Common::Snapshotting
