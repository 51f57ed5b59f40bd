#pragma once
// Making and finding tweens: a tween of any value through a getter and a setter,
// empty sequences, kills by target and a routine wait.
//
//   float volume = 0.0f;
//   Tweens::To(volume, 1.0f, 2.0f);                       // a float variable, written directly
//   Tweens::To<Color>([&] { return image.color; }, [&](Color c) { image.color = c; }, Color::Red(), 0.5f);
//   Tweens::Kill(transform);            // every tween whose target is transform
//   co_await Tweens::WaitForCompletion(tween);
//
// Getter and setter are copied into the tween's pooled record. The setter may capture
// at most 16 bytes of trivially copyable state (two pointers, a Ref and an index; the
// build says so otherwise); keep the getter as small and the tween allocates nothing.
#include <utility>

#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

class Tweens {
public:
    /// Tweens the value that getter reads (once, at the start) to endValue, writing it with setter.
    /// T is float, Vector2, Vector3, Color or Quaternion (spherical).
    template <class T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, T endValue, float duration) {
        using Value = TweenDetail::TweenValue<T>;
        TweenManager& manager = TweenManager::Get();
        const uint32_t index = manager.Create(Value::kind, duration);
        Value::Store(endValue, manager.State(index).to);
        manager.Extras(index).read = [getter](float* out) mutable { Value::Store(getter(), out); };
        manager.State(index).write.Bind([setter](const float* in) mutable { setter(Value::Load(in)); });
        return Tween::FromIndex(index);
    }
    /// Tweens a float variable to endValue; give the variable's owner as target
    /// (SetTarget) when it may be destroyed before the tween ends.
    static Tween To(float& variable, float endValue, float duration);
    /// An empty sequence, playing (it starts once the current frame has passed).
    static Sequence MakeSequence();
    /// Kills every tween (sequences as a whole) whose target is target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    /// True while a live tween has target as its target.
    static bool IsTweening(const Object* target);
    /// Tweens alive outside sequences.
    static int ActiveCount();
    /// A routine wait that ends when tween completes or is killed.
    static WaitUntil WaitForCompletion(Tween tween);
};

}  // namespace Engine
