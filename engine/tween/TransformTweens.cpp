/*
 * Builds transform tweens from two templates: Channel animates a whole value and Axis a single
 * component. The accessor pair is a template argument, so each public method mostly just names the
 * property it animates, and the transform becomes the tween's target. LocalJump starts as a local
 * move and then changes the new record's kind.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace Engine {

namespace {

/// A whole channel read with Get and written with Set.
template <auto Get, auto Set, class T>
Tween Channel(Transform& t, T end, float duration) {
    // The lambdas outlive this call, so they hold a Ref instead of the reference; when it yields
    // null, the getter returns a default value and the setter does nothing.
    Ref<Transform> ref(&t);
    return Tweens::To<T>(
               [ref] {
                   Transform* tr = ref.get();
                   return tr ? (tr->*Get)() : T{};
               },
               [ref](T v) {
                   if (Transform* tr = ref.get()) (tr->*Set)(v);
               },
               end, duration)
        .SetTarget(&t);
}

/// One axis of a vector channel.
template <auto Get, auto Set>
Tween Axis(Transform& t, int axis, float end, float duration) {
    // The axis indexes the vector directly, so it must be 0, 1 or 2.
    Ref<Transform> ref(&t);
    return Tweens::To<float>(
               [ref, axis] {
                   Transform* tr = ref.get();
                   return tr ? (tr->*Get)()[axis] : 0.0f;
               },
               [ref, axis](float v) {
                   Transform* tr = ref.get();
                   if (!tr) return;
                   // The vector is read afresh at each step and only one component replaced, so an
                   // x tween and a y tween can run together on one transform; writing back a
                   // vector saved at the start would undo the other's progress.
                   Vector3 value = (tr->*Get)();
                   value[axis] = v;
                   (tr->*Set)(value);
               },
               end, duration)
        .SetTarget(&t);
}

}  // namespace

Tween TransformTweens::Move(Transform& t, Vector3 end, float duration, bool snapping) {
    return Channel<&Transform::position, &Transform::SetPosition>(t, end, duration).SetSnapping(snapping);
}

Tween TransformTweens::MoveAxis(Transform& t, int axis, float end, float duration) {
    return Axis<&Transform::position, &Transform::SetPosition>(t, axis, end, duration);
}

Tween TransformTweens::LocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
    return Channel<&Transform::localPosition, &Transform::SetLocalPosition>(t, end, duration)
        .SetSnapping(snapping);
}

Tween TransformTweens::LocalMoveAxis(Transform& t, int axis, float end, float duration) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(t, axis, end, duration);
}

Tween TransformTweens::Rotate(Transform& t, Quaternion end, float duration) {
    return Channel<&Transform::rotation, &Transform::SetRotation>(t, end, duration);
}

Tween TransformTweens::LocalRotate(Transform& t, Quaternion end, float duration) {
    return Channel<&Transform::localRotation, &Transform::SetLocalRotation>(t, end, duration);
}

Tween TransformTweens::Scale(Transform& t, Vector3 end, float duration) {
    return Channel<&Transform::localScale, &Transform::SetLocalScale>(t, end, duration);
}

Tween TransformTweens::ScaleAxis(Transform& t, int axis, float end, float duration) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(t, axis, end, duration);
}

Tween TransformTweens::LocalJump(Transform& t, Vector3 end, float jumpPower, int jumpCount, float duration) {
    // Supplies the accessors, target, end value and duration; snapping stays off by default.
    Tween tween = LocalMove(t, end, duration);
    TweenManager& manager = TweenManager::Get();
    // The record is switched to a jump as soon as it exists, and its hop settings go to the extras
    // under the same index.
    manager.State(tween.index()).kind = TweenDetail::ValueKind::Jump;
    manager.Extras(tween.index()).jumpPower = jumpPower;
    // A negative count is stored as 0.
    manager.Extras(tween.index()).jumpCount = jumpCount > 0 ? jumpCount : 0;
    return tween;
}

}  // namespace Engine
