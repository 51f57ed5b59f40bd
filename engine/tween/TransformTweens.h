#pragma once
// Tweens of a transform's position, rotation and scale, whole or one axis, in world
// or parent-relative (local) space. The transform is the tween's target: killing by
// target stops them, and destroying the object kills them silently.
//
//   TransformTweens::Move(t, {0, 2, 0}, 1.0f).SetEase(Ease::OutBack);
//   TransformTweens::ScaleY(t, 1.5f, 0.2f).SetLoops(2, LoopType::Yoyo);
//   TransformTweens::LocalJump(t, t.localPosition(), 0.5f, 2, 0.8f);   // two hops on the spot
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

class TransformTweens {
public:
    /// World position to end.
    static Tween Move(Transform& t, Vector3 end, float duration, bool snapping = false);
    /// One axis (0 x, 1 y, 2 z) of the world position.
    static Tween MoveAxis(Transform& t, int axis, float end, float duration);
    static Tween MoveX(Transform& t, float end, float duration) { return MoveAxis(t, 0, end, duration); }
    static Tween MoveY(Transform& t, float end, float duration) { return MoveAxis(t, 1, end, duration); }
    static Tween MoveZ(Transform& t, float end, float duration) { return MoveAxis(t, 2, end, duration); }
    /// Parent-relative position to end.
    static Tween LocalMove(Transform& t, Vector3 end, float duration, bool snapping = false);
    /// One axis of the parent-relative position.
    static Tween LocalMoveAxis(Transform& t, int axis, float end, float duration);
    static Tween LocalMoveX(Transform& t, float end, float duration) {
        return LocalMoveAxis(t, 0, end, duration);
    }
    static Tween LocalMoveY(Transform& t, float end, float duration) {
        return LocalMoveAxis(t, 1, end, duration);
    }
    static Tween LocalMoveZ(Transform& t, float end, float duration) {
        return LocalMoveAxis(t, 2, end, duration);
    }
    /// World rotation to end, spherically along the shorter arc.
    static Tween Rotate(Transform& t, Quaternion end, float duration);
    /// Parent-relative rotation to end, spherically.
    static Tween LocalRotate(Transform& t, Quaternion end, float duration);
    /// Local scale to end.
    static Tween Scale(Transform& t, Vector3 end, float duration);
    /// Local scale to (end, end, end).
    static Tween Scale(Transform& t, float end, float duration) {
        return Scale(t, Vector3(end, end, end), duration);
    }
    /// One axis of the local scale.
    static Tween ScaleAxis(Transform& t, int axis, float end, float duration);
    static Tween ScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
    static Tween ScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }
    static Tween ScaleZ(Transform& t, float end, float duration) { return ScaleAxis(t, 2, end, duration); }
    /// Parent-relative move to end in jumpCount hops of jumpPower height (the hops keep even time).
    static Tween LocalJump(Transform& t, Vector3 end, float jumpPower, int jumpCount, float duration);
};

}  // namespace Engine
