#pragma once
// What a player reads off an object at a glance, marked in the content so that the autoplay bot finds
// it without knowing the game's types: something that chases and stings, a pickup worth a detour,
// the sell and upgrade pads, a place chasers cannot reach. A designer's new hazard or pickup carries
// one and the bot treats it like the others of its kind.
//
//   { "type": "Landmark", "kind": "Chaser" }   // beside the Bee component of a bee template
#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game::Autoplay {

/// What an object is to a player.
enum class LandmarkKind { Chaser, Pickup, SellPad, UpgradePad, SafeZone };

class Landmark final : public Engine::Behaviour {
public:
    /// Designer-set: what the object is.
    LandmarkKind kind = LandmarkKind::Pickup;

    /// Describes the type and its kind enum to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game::Autoplay
