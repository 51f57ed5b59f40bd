/*
 * Describes the mark component and its kind enum to the type registry, so content can set them by
 * name.
 */
#include "game/autoplay/Landmark.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Game::Autoplay {

void Landmark::RegisterType(Engine::TypeRegistry& registry) {
    // Content spells a kind with these strings, so renaming one breaks content that uses it.
    registry.Enum<LandmarkKind>("LandmarkKind", {{"Chaser", LandmarkKind::Chaser},
                                                 {"Pickup", LandmarkKind::Pickup},
                                                 {"SellPad", LandmarkKind::SellPad},
                                                 {"UpgradePad", LandmarkKind::UpgradePad},
                                                 {"SafeZone", LandmarkKind::SafeZone}});
    registry.Component<Landmark>("Landmark").Inherit<Engine::Behaviour>().Field("kind", &Landmark::kind);
}

}  // namespace Brisklet::Game::Autoplay
