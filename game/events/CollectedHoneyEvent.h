#pragma once
// Sent by ParticleKiller as the vacuum collects honey, once per unit a removed particle carried (one at
// full draw quality). Heard by HoneyBackPackController, SellArea and GameAudioListener.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct CollectedHoneyEvent {
    /// The members in declaration order.
    CollectedHoneyEvent(int honeyMaxCapacity, int collectedHoneyAmount)
        : HoneyMaxCapacity(honeyMaxCapacity), CollectedHoneyAmount(collectedHoneyAmount) {}

    int HoneyMaxCapacity;      ///< the vacuum's honey capacity
    int CollectedHoneyAmount;  ///< the amount collected so far

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
