#pragma once
// Designer-edited tween settings that code applies to a tween it has made: a delay,
// an ease or a custom curve, and speed-based mode. Duration is passed by the code
// that makes the tween.
//
//   Tween t = TransformTweens::Scale(body, 1.3f, settings.Duration);
//   settings.ApplySettings(t);
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Utility {

struct BaseTweenSettings {
    /// Registers the record with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    float Duration = 0.0f;               ///< seconds (units per second when speedBased), given at creation
    float delay = 0.0f;                  ///< seconds before the tween starts
    bool speedBased = false;             ///< read the duration as a speed
    bool customCurve = false;            ///< ease by curve instead of ease
    Engine::Ease ease = Engine::Ease{};  ///< the ease numbered 0 (Linear) unless set
    Engine::AnimationCurve curve;        ///< designer curve over 0..1, used when customCurve

    /// Sets tween's delay, ease (or curve) and, when speedBased, speed-based mode; returns tween.
    Engine::Tween ApplySettings(Engine::Tween tween) const;
};

}  // namespace Brisklet::Tavoro::Common::Utility
