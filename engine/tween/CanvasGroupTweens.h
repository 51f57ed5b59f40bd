#pragma once
// Tweens of a canvas group's alpha (the group is the target).
//
//   CanvasGroupTweens::Fade(*logo, 1.0f, 0.5f).SetEase(Ease::Linear);
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

class CanvasGroupTweens {
public:
    /// Alpha of group from its current value to end.
    static Tween Fade(CanvasGroup& group, float end, float duration);
};

}  // namespace Engine
