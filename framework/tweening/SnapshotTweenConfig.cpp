/*
 * Lists the config's private fields for the type registry, pairing a text name with a pointer to
 * each member, so the registry is given the fields themselves and not the setters.
 */
#include "framework/tweening/SnapshotTweenConfig.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::Snapshotting {

void SnapshotTweenConfig::RegisterType(Engine::TypeRegistry& registry) {
    // The names are plain strings, so renaming a member does not change them, and a new setting
    // needs its own entry here to be described.
    registry.Record<SnapshotTweenConfig>("SnapshotTweenConfig")
        .Field("Duration", &SnapshotTweenConfig::_duration)
        .Field("PositionTweenEnabled", &SnapshotTweenConfig::_positionTweenEnabled)
        .Field("PositionSpace", &SnapshotTweenConfig::_positionSpace)
        .Field("PositionEase", &SnapshotTweenConfig::_positionEase)
        .Field("PositionSnapping", &SnapshotTweenConfig::_positionSnapping)
        .Field("RotationTweenEnabled", &SnapshotTweenConfig::_rotationTweenEnabled)
        .Field("RotationSpace", &SnapshotTweenConfig::_rotationSpace)
        .Field("RotationEase", &SnapshotTweenConfig::_rotationEase)
        .Field("LocalScaleTweenEnabled", &SnapshotTweenConfig::_localScaleTweenEnabled)
        .Field("LocalScaleEase", &SnapshotTweenConfig::_localScaleEase);
}

}  // namespace Brisklet::Tavoro::Common::Snapshotting
