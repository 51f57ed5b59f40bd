#pragma once
// Leads a new player to a pad the first time it is needed: the sell pad once the backpack is first
// full, the upgrade pad once the coins first afford an upgrade. While the hint is up, `arrow` lies on
// the ground beside the character pointing at the pad and `marker` bobs over the pad; stepping onto
// the pad ends it for good (stored like the onboarding hand, "Onboarding.SellPad" and
// "Onboarding.UpgradePad"). Put it on an object of the pad's template (the pad is its parent) and
// set character with an override.
//
//   { "type": "PadHint", "pad": "Sell", "arrow": {"ref": "#arrow"}, "marker": {"ref": "#marker"} }
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "framework/prefs/PrefsEntryBool.h"
#include "game/events/FullEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/UpgradeAreaTriggeredEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class PadHint final : public Engine::Behaviour {
public:
    /// Which pad the hint leads to.
    enum class Pad { Sell, Upgrade };

    /// Set once the player has stepped onto the sell pad after a hint to it.
    static const Tavoro::Common::PrefsUtils::PrefsEntryBool SellLearnt;
    /// Set once the player has stepped onto the upgrade pad after a hint to it.
    static const Tavoro::Common::PrefsUtils::PrefsEntryBool UpgradeLearnt;

    Pad pad = Pad::Sell;                       ///< the pad this hint leads to
    Engine::Ref<Engine::Transform> character;  ///< the player's character (set by the level)
    Engine::Ref<Engine::GameObject> arrow;     ///< lies by the character, pointing at the pad
    Engine::Ref<Engine::GameObject> marker;    ///< bobs over the pad
    float arrowDistance = 1.6f;                ///< metres from the character to the arrow

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// True while the hint is up.
    bool IsShowing() const { return _showing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Raises the upgrade hint when the coins first afford something, and places the arrow and marker.
    void Update() override;

private:
    const Tavoro::Common::PrefsUtils::PrefsEntryBool& Learnt() const;
    void Show(bool shown);
    void Place();
    void OnFull(Engine::Object* sender, const FullEvent& e);
    void OnSellArea(Engine::Object* sender, const SellAreaTriggeredEvent& e);
    void OnUpgradeArea(Engine::Object* sender, const UpgradeAreaTriggeredEvent& e);

    bool _showing = false;
    Tavoro::Common::EventBus::Subscriptions<&PadHint::OnFull, &PadHint::OnSellArea, &PadHint::OnUpgradeArea>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
