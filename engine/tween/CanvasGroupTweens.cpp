/*
 * Builds an alpha tween that reaches its group through a Ref: once that yields null, reads give 0
 * and writes are dropped, so a late step is harmless.
 */
#include "engine/tween/CanvasGroupTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace Engine {

Tween CanvasGroupTweens::Fade(CanvasGroup& group, float end, float duration) {
    Ref<CanvasGroup> ref(&group);
    return Tweens::To<float>(
               [ref] {
                   CanvasGroup* g = ref.get();
                   return g ? g->alpha : 0.0f;
               },
               [ref](float a) {
                   if (CanvasGroup* g = ref.get()) g->alpha = a;
               },
               end, duration)
        .SetTarget(&group);
}

}  // namespace Engine
