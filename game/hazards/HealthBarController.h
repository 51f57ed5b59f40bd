#pragma once
// The player's health bar: every bee sting takes half of it and shows it, it refills from empty
// to full in waitTime seconds and hides once full, and when it is at or below 0.02 it emits
// DieStateEvent once and does nothing more.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/PlayerTriggerBeeEvent.h"

namespace Engine {
class Image;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class HealthBarController final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Image> cooldown;          ///< the bar; its fill amount (0..1) is the health
    Engine::Ref<Engine::GameObject> cooldownBar;  ///< the bar's container, shown while refilling
    float waitTime = 30.0f;                       ///< seconds a refill from empty to full takes
    bool coolingDown = true;                      ///< the bar is refilling
    bool isActive = true;                         ///< the bar is alive; false once it ran out

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Refills, hides when full, and announces the death when empty.
    void Update() override;

private:
    void OnPlayerTriggerBee(Engine::Object* sender, const PlayerTriggerBeeEvent& e);
    void ShowBar(bool shown) const;
    Tavoro::Common::EventBus::Subscriptions<&HealthBarController::OnPlayerTriggerBee> _subscriptions{this};
};

}  // namespace Brisklet::Game
