#pragma once
// Registers the tweening helpers with the content type registry, so that templates and assets can hold
// tween settings, snapshots and snapshot tween configs, and place two-way tweeners. Call after
// Engine::RegisterEngineTypes and Engine::RegisterTweenTypes (the settings' eases).
//
//   { "type": "Player", "fatTweenSettings": { "Duration": 0.3, "ease": "OutBack" } }
//
//   Brisklet::Tavoro::Common::RegisterTweeningTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

/// Registers BaseTweenSettings, Snapshot, SnapshotTweenConfig, TwoWayTweener with the enum TransformSpace.
void RegisterTweeningTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Tavoro::Common
