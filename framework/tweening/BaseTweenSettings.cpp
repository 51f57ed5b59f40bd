/*
 * Configures a tween from the stored settings; Duration is not read here, and ease is ignored
 * while customCurve is set.
 */
#include "framework/tweening/BaseTweenSettings.h"

namespace Brisklet::Tavoro::Common::Utility {

Engine::Tween BaseTweenSettings::ApplySettings(Engine::Tween tween) const {
    tween.SetDelay(delay);
    if (customCurve) {
        tween.SetEase(curve);
    } else {
        tween.SetEase(ease);
    }
    if (speedBased) tween.SetSpeedBased(true);
    return tween;
}

}  // namespace Brisklet::Tavoro::Common::Utility
