#pragma once
// Sent by CoinManager whenever the coin balance changes. Heard by CoinText.

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class CoinAmountChangedEvent {
public:
    /// The balance after the change.
    explicit CoinAmountChangedEvent(int coinAmountAfterChange);

    /// The coin balance after the change.
    int CoinAmountAfterChange() const { return _coinAmountAfterChange; }

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int _coinAmountAfterChange;
};

}  // namespace Brisklet::Game
