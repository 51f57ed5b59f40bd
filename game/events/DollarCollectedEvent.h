#pragma once
// Sent by Dollar when it reaches the money marker. Heard by CoinManager, CoinGainPopup,
// GameAudioListener and the app's LevelReport.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct DollarCollectedEvent {
    /// The members in declaration order.
    explicit DollarCollectedEvent(int dollarPrice) : DollarPrice(dollarPrice) {}

    int DollarPrice;  ///< the value of the collected dollar

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
