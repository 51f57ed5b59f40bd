#include "framework/tweening/TweeningTypes.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "framework/tweening/BaseTweenSettings.h"
#include "framework/tweening/Snapshot.h"
#include "framework/tweening/SnapshotTweenConfig.h"
#include "framework/tweening/TransformSpace.h"
#include "framework/tweening/TwoWayTweener.h"

namespace Brisklet::Tavoro::Common {

namespace {

template <size_t... I>
void RegisterEase(Engine::TypeRegistry& registry, std::index_sequence<I...>) {
    registry.Enum<Engine::Ease>(
        "Ease", {{Engine::Easing::Name(static_cast<Engine::Ease>(I)), static_cast<Engine::Ease>(I)}...});
}

}  // namespace

void RegisterTweeningTypes(Engine::TypeRegistry& registry) {
    using Snapshotting::TransformSpace;
    RegisterEase(registry, std::make_index_sequence<Engine::EaseCount>{});
    registry.Enum<TransformSpace>("TransformSpace",
                                  {{"World", TransformSpace::World}, {"Self", TransformSpace::Self}});
    Utility::BaseTweenSettings::RegisterType(registry);
    Snapshotting::Snapshot::RegisterType(registry);
    Snapshotting::SnapshotTweenConfig::RegisterType(registry);
    Utility::TwoWayTweener::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common
