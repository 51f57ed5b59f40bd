/*
 * Describes the tweening enums, records and component to the type registry in one pass. The enums
 * and the plain settings record are spelled out here, while the snapshot types and the tweener
 * each supply their own description through a static RegisterType.
 */
#include "framework/tweening/TweeningTypes.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "framework/tweening/BaseTweenSettings.h"
#include "framework/tweening/Snapshot.h"
#include "framework/tweening/SnapshotTweenConfig.h"
#include "framework/tweening/TwoWayTweener.h"

namespace Brisklet::Tavoro::Common {

namespace {

// Expands the index pack into one name and value pair per ease, so index 0 yields the name and
// value of static_cast<Ease>(0). This relies on the ease values running from 0 to EaseCount - 1
// without gaps.
template <size_t... I>
void RegisterEase(Engine::TypeRegistry& registry, std::index_sequence<I...>) {
    registry.Enum<Engine::Ease>(
        "Ease", {{Engine::Easing::Name(static_cast<Engine::Ease>(I)), static_cast<Engine::Ease>(I)}...});
}

}  // namespace

void RegisterTweeningTypes(Engine::TypeRegistry& registry) {
    using Snapshotting::TransformSpace;
    using Utility::BaseTweenSettings;
    RegisterEase(registry, std::make_index_sequence<Engine::EaseCount>{});
    registry.Enum<TransformSpace>("TransformSpace",
                                  {{"World", TransformSpace::World}, {"Self", TransformSpace::Self}});
    registry.Record<BaseTweenSettings>("BaseTweenSettings")
        .Field("Duration", &BaseTweenSettings::Duration)
        .Field("delay", &BaseTweenSettings::delay)
        .Field("speedBased", &BaseTweenSettings::speedBased)
        .Field("customCurve", &BaseTweenSettings::customCurve)
        .Field("ease", &BaseTweenSettings::ease)
        .Field("curve", &BaseTweenSettings::curve);
    Snapshotting::Snapshot::RegisterType(registry);
    Snapshotting::SnapshotTweenConfig::RegisterType(registry);
    Utility::TwoWayTweener::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common
