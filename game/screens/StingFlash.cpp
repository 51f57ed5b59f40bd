/*
 * Drives a fading overlay from a single timestamp. The sting handler stores the time and sets full
 * alpha, and Update derives the alpha from the time passed until the flash ends and the timestamp
 * goes back to negative.
 */
#include "game/screens/StingFlash.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Brisklet::Game {

void StingFlash::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<StingFlash>("StingFlash")
        .Field("group", &StingFlash::group)
        .Field("duration", &StingFlash::duration);
}

void StingFlash::OnEnable() {
    _subscriptions.Enable();
}

void StingFlash::OnDisable() {
    _subscriptions.Disable();
    // Drops a running flash, so enabling again does not resume it halfway.
    _stungAt = -1.0f;
    if (Engine::CanvasGroup* bands = group.get()) bands->alpha = 0.0f;
}

void StingFlash::Update() {
    Engine::CanvasGroup* bands = group.get();
    if (!bands || _stungAt < 0.0f) return;
    // Share of the flash still left: with duration 0.45, 0.09 s after the sting it is 1 - 0.2 =
    // 0.8. The lower bound keeps a zero duration from dividing by zero.
    const float left = 1.0f - (Engine::Time::unscaledTime() - _stungAt) / std::max(duration, 1e-3f);
    bands->alpha = std::max(0.0f, left);
    if (left <= 0.0f) _stungAt = -1.0f;
}

void StingFlash::OnSting(Engine::Object*, const PlayerTriggerBeeEvent&) {
    // A sting during a fade overwrites the time, so the flash starts again from full.
    _stungAt = Engine::Time::unscaledTime();
    if (Engine::CanvasGroup* bands = group.get()) bands->alpha = 1.0f;
}

}  // namespace Brisklet::Game
