#pragma once
// Operations on a transform with snapshots: capture, apply, step a fraction of the way
// toward one, and tween one channel (or, through DOOrient, every channel) to one.
//
//   Snapshot pose = SnapshotExtensions::TakeSnapshot(t, TransformSpace::World);
//   SnapshotExtensions::DOOrientPosition(t, pose, TransformSpace::World, 0.5f).SetEase(Ease::OutBack);
//   SnapshotExtensions::DOOrient(t, pose, 0.5f).SetAllSpace(TransformSpace::World).Build();
#include "engine/tween/Tween.h"
#include "framework/tweening/Snapshot.h"
#include "framework/tweening/SnapshotTweenBuilder.h"

namespace Brisklet::Tavoro::Common::Snapshotting {

class SnapshotExtensions {
public:
    using Transform = Engine::Transform;
    using Tween = Engine::Tween;

    /// The capturing constructor with the same arguments.
    static Snapshot TakeSnapshot(const Transform& t, TransformSpace positionGetSpace,
                                 TransformSpace rotationGetSpace,
                                 TransformSpace scaleGetSpace = TransformSpace::Self);
    /// The other capturing constructor.
    static Snapshot TakeSnapshot(const Transform& t, TransformSpace getSpace, bool getLocalScale = true);
    /// Writes snapshot with setSpace for position and rotation.
    static void SetFromSnapshot(Transform& t, const Snapshot& snapshot, TransformSpace setSpace,
                                bool setPosition = true, bool setRotation = true, bool setLocalScale = true);
    /// Writes snapshot with a space per channel (parent-relative by default).
    static void SetFromSnapshot(Transform& t, const Snapshot& snapshot, bool setPosition = true,
                                TransformSpace positionSetSpace = TransformSpace::Self,
                                bool setRotation = true,
                                TransformSpace rotationSetSpace = TransformSpace::Self,
                                bool setLocalScale = true);
    static void SetPositionFromSnapshot(Transform& t, const Snapshot& s, TransformSpace setSpace);
    static void SetRotationFromSnapshot(Transform& t, const Snapshot& s, TransformSpace setSpace);
    static void SetLocalScaleFromSnapshot(Transform& t, const Snapshot& s);

    /// Moves the position in space a fraction f (clamped) toward target.Position; returns it.
    static Engine::Vector3 LerpPosition(Transform& t, const Snapshot& target, float f, TransformSpace space);
    /// Turns the rotation in space a fraction f toward target.Rotation, spherically; returns it.
    static Engine::Quaternion SlerpRotation(Transform& t, const Snapshot& target, float f,
                                            TransformSpace space);
    /// Moves the local scale a fraction f toward target.Scale; returns it.
    static Engine::Vector3 LerpLocalScale(Transform& t, const Snapshot& target, float f);
    /// The enabled steps with space for position and rotation.
    static void Lerp(Transform& t, const Snapshot& target, float f, TransformSpace space,
                     bool lerpPosition = true, bool slerpRotation = true, bool lerpLocalScale = true);
    /// The enabled steps in the order position, rotation, scale.
    static void Lerp(Transform& t, const Snapshot& target, float f, bool lerpPosition = true,
                     TransformSpace positionSpace = TransformSpace::Self, bool slerpRotation = true,
                     TransformSpace rotationSpace = TransformSpace::Self, bool lerpLocalScale = true);

    /// Tween of the world position to snapshot.Position.
    static Tween DOMove(Transform& t, const Snapshot& s, float duration, bool snapping = false);
    /// Tween of the parent-relative position.
    static Tween DOLocalMove(Transform& t, const Snapshot& s, float duration, bool snapping = false);
    /// DOLocalMove for Self, DOMove for World; throws std::out_of_range naming "space" otherwise.
    static Tween DOOrientPosition(Transform& t, const Snapshot& s, TransformSpace space, float duration,
                                  bool snapping = false);
    /// Tween of the world rotation to snapshot.Rotation.
    static Tween DORotateQuaternion(Transform& t, const Snapshot& s, float duration);
    /// Tween of the parent-relative rotation.
    static Tween DOLocalRotateQuaternion(Transform& t, const Snapshot& s, float duration);
    /// DOLocalRotateQuaternion for Self, DORotateQuaternion for World; throws naming "space" otherwise.
    static Tween DOOrientRotation(Transform& t, const Snapshot& s, TransformSpace space, float duration);
    /// Tween of the local scale to snapshot.Scale.
    static Tween DOScale(Transform& t, const Snapshot& s, float duration);
    /// The same as DOScale (scale has no space).
    static Tween DOOrientScale(Transform& t, const Snapshot& s, float duration) {
        return DOScale(t, s, duration);
    }

    /// A builder with a new default config.
    static SnapshotTweenBuilder DOOrient(Transform& t, const Snapshot& s) { return {t, s}; }
    /// A builder with a new default config of duration.
    static SnapshotTweenBuilder DOOrient(Transform& t, const Snapshot& s, float duration) {
        return {t, s, duration};
    }
    /// A builder sharing config.
    static SnapshotTweenBuilder DOOrient(Transform& t, const Snapshot& s,
                                         SnapshotTweenBuilder::ConfigRef config) {
        return {t, s, std::move(config)};
    }
};

}  // namespace Brisklet::Tavoro::Common::Snapshotting
