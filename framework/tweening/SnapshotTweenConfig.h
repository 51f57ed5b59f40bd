#pragma once
// Settings of a tween to a snapshot: one duration, and per channel (position,
// rotation, local scale) an on/off switch, a space and an ease. Shared by reference:
// every holder of one config sees its changes.
//
//   auto config = std::make_shared<SnapshotTweenConfig>();
//   config->SetDuration(0.4f).SetAllEase(Ease::OutQuad).SetRotationTweenEnabled(false);
#include "engine/tween/Ease.h"
#include "framework/tweening/TransformSpace.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Snapshotting {

class SnapshotTweenConfig {
public:
    float Duration() const { return _duration; }
    bool PositionTweenEnabled() const { return _positionTweenEnabled; }
    TransformSpace PositionSpace() const { return _positionSpace; }
    Engine::Ease PositionEase() const { return _positionEase; }
    bool PositionSnapping() const { return _positionSnapping; }
    bool RotationTweenEnabled() const { return _rotationTweenEnabled; }
    TransformSpace RotationSpace() const { return _rotationSpace; }
    Engine::Ease RotationEase() const { return _rotationEase; }
    bool LocalScaleTweenEnabled() const { return _localScaleTweenEnabled; }
    Engine::Ease LocalScaleEase() const { return _localScaleEase; }

    SnapshotTweenConfig& SetDuration(float value) { return _duration = value, *this; }
    SnapshotTweenConfig& SetPositionTweenEnabled(bool value) { return _positionTweenEnabled = value, *this; }
    SnapshotTweenConfig& SetPositionSpace(TransformSpace value) { return _positionSpace = value, *this; }
    SnapshotTweenConfig& SetPositionEase(Engine::Ease value) { return _positionEase = value, *this; }
    SnapshotTweenConfig& SetPositionSnapping(bool value) { return _positionSnapping = value, *this; }
    SnapshotTweenConfig& SetRotationTweenEnabled(bool value) { return _rotationTweenEnabled = value, *this; }
    SnapshotTweenConfig& SetRotationSpace(TransformSpace value) { return _rotationSpace = value, *this; }
    SnapshotTweenConfig& SetRotationEase(Engine::Ease value) { return _rotationEase = value, *this; }
    SnapshotTweenConfig& SetLocalScaleTweenEnabled(bool value) {
        return _localScaleTweenEnabled = value, *this;
    }
    SnapshotTweenConfig& SetLocalScaleEase(Engine::Ease value) { return _localScaleEase = value, *this; }
    /// The ease of all three channels.
    SnapshotTweenConfig& SetAllEase(Engine::Ease value) {
        return _positionEase = _rotationEase = _localScaleEase = value, *this;
    }
    /// The space of position and rotation (scale is always local).
    SnapshotTweenConfig& SetAllSpace(TransformSpace value) {
        return _positionSpace = _rotationSpace = value, *this;
    }
    /// The switches of all three channels.
    SnapshotTweenConfig& SetAllTweensEnabled(bool value) {
        return _positionTweenEnabled = _rotationTweenEnabled = _localScaleTweenEnabled = value, *this;
    }

    /// Describes the record to the type registry, one field per property, named as the property.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float _duration = 1.0f;
    bool _positionTweenEnabled = true;
    TransformSpace _positionSpace = TransformSpace::Self;
    Engine::Ease _positionEase = Engine::Ease::Linear;
    bool _positionSnapping = false;
    bool _rotationTweenEnabled = true;
    TransformSpace _rotationSpace = TransformSpace::Self;
    Engine::Ease _rotationEase = Engine::Ease::Linear;
    bool _localScaleTweenEnabled = true;
    Engine::Ease _localScaleEase = Engine::Ease::Linear;
};

}  // namespace Brisklet::Tavoro::Common::Snapshotting
