#pragma once
// The coin label: shows the stored balance once before its first frame and again on every
// CoinAmountChangedEvent (reading the entry, not the record), in the general number format
// (1250 shows as 1250, 12345678 as 1.234568E+07).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/events/Subscriptions.h"
#include "game/events/CoinAmountChangedEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class CoinText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> coinText;  ///< the label that shows the balance (designer-set)

    /// Registers the component and coinText with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetCoinText(float amount);
    void OnCoinAmountChanged(Engine::Object* sender, const CoinAmountChangedEvent& e);
    Tavoro::Common::EventBus::Subscriptions<&CoinText::OnCoinAmountChanged> _subscriptions{this};
};

}  // namespace Brisklet::Game
