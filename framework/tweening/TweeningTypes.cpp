/*
 * Fills the given registry with the tweening types: the enum's value names are spelled out here,
 * while each class describes its own fields through its static RegisterType.
 */
#include "framework/tweening/TweeningTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/tweening/BaseTweenSettings.h"
#include "framework/tweening/Snapshot.h"
#include "framework/tweening/SnapshotTweenConfig.h"
#include "framework/tweening/TransformSpace.h"
#include "framework/tweening/TwoWayTweener.h"

namespace Brisklet::Tavoro::Common {

void RegisterTweeningTypes(Engine::TypeRegistry& registry) {
    using Snapshotting::TransformSpace;
    // The strings are the names the registry gets for the values, so a new TransformSpace value
    // needs its own pair here.
    registry.Enum<TransformSpace>("TransformSpace",
                                  {{"World", TransformSpace::World}, {"Self", TransformSpace::Self}});
    Utility::BaseTweenSettings::RegisterType(registry);
    Snapshotting::Snapshot::RegisterType(registry);
    Snapshotting::SnapshotTweenConfig::RegisterType(registry);
    Utility::TwoWayTweener::RegisterType(registry);
}

}  // namespace Brisklet::Tavoro::Common
