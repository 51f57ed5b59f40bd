/*
 * Fills pooled records of the single TweenManager and hands back handles made from their indices;
 * kills and queries are forwarded to that manager. A null target matches nothing, so Kill returns
 * 0 and IsTweening false.
 */
#include "engine/tween/Tweens.h"

namespace Engine {

Tween Tweens::To(float& variable, float endValue, float duration) {
    TweenManager& manager = TweenManager::Get();
    const uint32_t index = manager.Create(TweenDetail::ValueKind::Float, duration);
    TweenDetail::TweenState& state = manager.State(index);
    state.to[0] = endValue;
    state.write.BindDirect(&variable, 1);
    // This flag makes WriteModeOf choose Variable over Float, so these tweens are batched apart
    // from those with a setter.
    state.Set(TweenDetail::Direct, true);
    manager.Extras(index).read = [v = &variable](float* out) { out[0] = *v; };
    return Tween::FromIndex(index);
}

Sequence Tweens::MakeSequence() {
    return Sequence::FromIndex(TweenManager::Get().Create(TweenDetail::ValueKind::Sequence, 0.0f));
}

int Tweens::Kill(const Object* target, bool complete) {
    return target ? TweenManager::Get().KillTarget(target->handle(), complete) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    return target && TweenManager::Get().IsTweening(target->handle());
}

int Tweens::ActiveCount() {
    return static_cast<int>(TweenManager::Get().ActiveCount());
}

WaitUntil Tweens::WaitForCompletion(Tween tween) {
    return WaitUntil{[tween] { return !tween.IsActive() || tween.IsComplete(); }};
}

}  // namespace Engine
