#pragma once
// Sent by GameCanvas when the speed upgrade is bought, and by Player (price 0) for each stored
// upgrade as it starts. Heard by CoinManager, Player and GameAudioListener.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct ChangedSpeedEvent {
    /// The members in declaration order.
    explicit ChangedSpeedEvent(int speedButtonPrice) : SpeedButtonPrice(speedButtonPrice) {}

    int SpeedButtonPrice;  ///< the price paid

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
