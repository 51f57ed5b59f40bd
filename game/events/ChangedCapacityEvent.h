#pragma once
// Sent by GameCanvas when the capacity upgrade is bought, and by Player (price 0) for each stored
// upgrade as it starts. Heard by CoinManager, ParticleKiller, Player and GameAudioListener.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct ChangedCapacityEvent {
    /// The members in declaration order.
    explicit ChangedCapacityEvent(int capacityButtonPrice) : CapacityButtonPrice(capacityButtonPrice) {}

    int CapacityButtonPrice;  ///< the price paid

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
