/*
 * Applies stored delay, easing and speed mode to a tween that already exists, and lists the same
 * settings, Duration included, by name for the type registry.
 */
#include "framework/tweening/BaseTweenSettings.h"
#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::Utility {

Engine::Tween BaseTweenSettings::ApplySettings(Engine::Tween tween) const {
    tween.SetDelay(delay);
    if (customCurve) {
        tween.SetEase(curve);
    } else {
        tween.SetEase(ease);
    }
    // Speed-based mode is only switched on here, so speedBased = false leaves the tween's current
    // mode as it is.
    if (speedBased) tween.SetSpeedBased(true);
    return tween;
}

void BaseTweenSettings::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<BaseTweenSettings>("BaseTweenSettings")
        .Field("Duration", &BaseTweenSettings::Duration)
        .Field("delay", &BaseTweenSettings::delay)
        .Field("speedBased", &BaseTweenSettings::speedBased)
        .Field("customCurve", &BaseTweenSettings::customCurve)
        .Field("ease", &BaseTweenSettings::ease)
        .Field("curve", &BaseTweenSettings::curve);
}

}  // namespace Brisklet::Tavoro::Common::Utility
