#pragma once
// Sent by GameCanvas when the size upgrade is bought, and by Player (price 0) for each stored upgrade
// as it starts. Heard by Camera, CoinManager, ParticleKiller, Player, SellCanvas, UpgradeCanvas and
// GameAudioListener.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct ChangedSizeEvent {
    /// The members in declaration order.
    explicit ChangedSizeEvent(int sizeButtonPrice) : SizeButtonPrice(sizeButtonPrice) {}

    int SizeButtonPrice;  ///< the price paid

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
