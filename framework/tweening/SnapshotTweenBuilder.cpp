/*
 * Gathers a target, a snapshot and a config, and turns them into one sequence on Build. Target and
 * snapshot belong to each builder copy, while the config is reached through a shared pointer.
 * Build reads all three when called and changes none of them.
 */
#include "framework/tweening/SnapshotTweenBuilder.h"

#include "engine/tween/Tweens.h"
#include "framework/tweening/SnapshotExtensions.h"

namespace Brisklet::Tavoro::Common::Snapshotting {

SnapshotTweenBuilder::SnapshotTweenBuilder(Engine::Transform& target, const Snapshot& snapshot)
    : SnapshotTweenBuilder(target, snapshot, std::make_shared<SnapshotTweenConfig>()) {}

SnapshotTweenBuilder::SnapshotTweenBuilder(Engine::Transform& target, const Snapshot& snapshot,
                                           float duration)
    : SnapshotTweenBuilder(target, snapshot) {
    // The delegated constructor has just made a fresh config, so this touches no other builder's
    // duration.
    _config->SetDuration(duration);
}

SnapshotTweenBuilder::SnapshotTweenBuilder(Engine::Transform& target, const Snapshot& snapshot,
                                           ConfigRef config)
    : _target(&target), _snapshot(snapshot), _config(std::move(config)) {}

SnapshotTweenBuilder SnapshotTweenBuilder::SetConfig(ConfigRef value) {
    // The comma assigns first and then copies the builder, so the returned copy has the new
    // config; copies made earlier keep the old one.
    return _config = std::move(value), *this;
}

SnapshotTweenBuilder SnapshotTweenBuilder::SetTarget(Engine::Transform& value) {
    return _target = &value, *this;
}

SnapshotTweenBuilder SnapshotTweenBuilder::SetSnapshot(const Snapshot& value) {
    return _snapshot = value, *this;
}

Engine::Sequence SnapshotTweenBuilder::Build() const {
    Engine::Transform& target = *_target;
    const SnapshotTweenConfig& c = *_config;
    // Both spaces are checked before the sequence is made, so a bad one throws with no tween
    // created; a disabled channel's space is ignored.
    if (c.PositionTweenEnabled() && c.PositionSpace() != TransformSpace::World &&
        c.PositionSpace() != TransformSpace::Self)
        ThrowSpaceOutOfRange("space", c.PositionSpace());
    if (c.RotationTweenEnabled() && c.RotationSpace() != TransformSpace::World &&
        c.RotationSpace() != TransformSpace::Self)
        ThrowSpaceOutOfRange("space", c.RotationSpace());
    Engine::Sequence sequence = Engine::Tweens::MakeSequence();
    sequence.SetTarget(&target);
    // Joined tweens run together, each for the full duration: three channels at 0.5 last 0.5, not
    // 1.5. With no channel enabled the sequence stays empty.
    if (c.PositionTweenEnabled())
        sequence.Join(SnapshotExtensions::DOOrientPosition(target, _snapshot, c.PositionSpace(), c.Duration(),
                                                           c.PositionSnapping())
                          .SetEase(c.PositionEase()));
    if (c.RotationTweenEnabled())
        sequence.Join(SnapshotExtensions::DOOrientRotation(target, _snapshot, c.RotationSpace(), c.Duration())
                          .SetEase(c.RotationEase()));
    if (c.LocalScaleTweenEnabled())
        sequence.Join(
            SnapshotExtensions::DOScale(target, _snapshot, c.Duration()).SetEase(c.LocalScaleEase()));
    return sequence;
}

}  // namespace Brisklet::Tavoro::Common::Snapshotting
