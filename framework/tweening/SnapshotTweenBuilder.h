#pragma once
// Pairs a transform, a snapshot and a shared config, and builds one sequence that
// tweens every enabled channel to the snapshot side by side. Setters change the
// builder and return a copy; all copies share the one config.
//
//   Sequence s = SnapshotExtensions::DOOrient(door,
//   openPose).SetDuration(0.5f).SetAllSpace(TransformSpace::World).Build();
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/tweening/Snapshot.h"
#include "framework/tweening/SnapshotTweenConfig.h"

namespace Brisklet::Tavoro::Common::Snapshotting {

class SnapshotTweenBuilder {
public:
    using ConfigRef = std::shared_ptr<SnapshotTweenConfig>;

    /// A new config with the defaults.
    SnapshotTweenBuilder(Engine::Transform& target, const Snapshot& snapshot);
    /// A new config with the defaults and duration.
    SnapshotTweenBuilder(Engine::Transform& target, const Snapshot& snapshot, float duration);
    /// config itself, shared.
    SnapshotTweenBuilder(Engine::Transform& target, const Snapshot& snapshot, ConfigRef config);

    /// The transform to tween (nullptr once destroyed).
    Engine::Transform* Target() const { return _target.get(); }
    const Snapshot& GetSnapshot() const { return _snapshot; }
    const ConfigRef& Config() const { return _config; }

    SnapshotTweenBuilder SetConfig(ConfigRef value);
    SnapshotTweenBuilder SetTarget(Engine::Transform& value);
    SnapshotTweenBuilder SetSnapshot(const Snapshot& value);
    SnapshotTweenBuilder SetDuration(float value) { return _config->SetDuration(value), *this; }
    SnapshotTweenBuilder SetPositionTweenEnabled(bool value) {
        return _config->SetPositionTweenEnabled(value), *this;
    }
    SnapshotTweenBuilder SetPositionSpace(TransformSpace value) {
        return _config->SetPositionSpace(value), *this;
    }
    SnapshotTweenBuilder SetPositionEase(Engine::Ease value) {
        return _config->SetPositionEase(value), *this;
    }
    SnapshotTweenBuilder SetPositionSnapping(bool value) {
        return _config->SetPositionSnapping(value), *this;
    }
    SnapshotTweenBuilder SetRotationTweenEnabled(bool value) {
        return _config->SetRotationTweenEnabled(value), *this;
    }
    SnapshotTweenBuilder SetRotationSpace(TransformSpace value) {
        return _config->SetRotationSpace(value), *this;
    }
    SnapshotTweenBuilder SetRotationEase(Engine::Ease value) {
        return _config->SetRotationEase(value), *this;
    }
    SnapshotTweenBuilder SetLocalScaleTweenEnabled(bool value) {
        return _config->SetLocalScaleTweenEnabled(value), *this;
    }
    SnapshotTweenBuilder SetLocalScaleEase(Engine::Ease value) {
        return _config->SetLocalScaleEase(value), *this;
    }
    SnapshotTweenBuilder SetAllEase(Engine::Ease value) { return _config->SetAllEase(value), *this; }
    SnapshotTweenBuilder SetAllSpace(TransformSpace value) { return _config->SetAllSpace(value), *this; }
    SnapshotTweenBuilder SetAllTweensEnabled(bool value) {
        return _config->SetAllTweensEnabled(value), *this;
    }

    /// A sequence targeting Target with one joined tween per enabled channel, read from the config now;
    /// throws std::out_of_range (naming "space") for an invalid space.
    Engine::Sequence Build() const;

private:
    Engine::Ref<Engine::Transform> _target;
    Snapshot _snapshot;
    ConfigRef _config;
};

}  // namespace Brisklet::Tavoro::Common::Snapshotting
