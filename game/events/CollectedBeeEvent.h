#pragma once
// Sent by ParticleKiller when a vacuumed bee is removed. Heard by SellArea and GameAudioListener.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct CollectedBeeEvent {
    /// The members in declaration order.
    explicit CollectedBeeEvent(int collectedBeeAmount) : CollectedBeeAmount(collectedBeeAmount) {}

    int CollectedBeeAmount;  ///< the vacuum's total collected amount at that moment

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
