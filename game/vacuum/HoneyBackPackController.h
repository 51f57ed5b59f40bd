#pragma once
// Shows the vacuum's load as the fill of the backpack on the player's back: the local y scale of
// honeyParent (0 empty, 1 full) grows by 0.04 per collected unit of honey (a particle at full draw
// quality; the vacuum reports each unit) and by 1/q per vacuumed bee
// (q = the vacuum's capacity / the bee's amount, in whole numbers) until it reaches 1.
//
//   auto* backpack = player->AddComponent<Brisklet::Game::HoneyBackPackController>();
//   backpack->honeyParent = fill;   // the sell area sets its y scale back to 0
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct CollectedHoneyEvent;
struct VacuumTriggerBeeEvent;

class HoneyBackPackController : public Engine::Behaviour {
public:
    /// The backpack's honey fill; its local y scale is the level.
    Engine::Ref<Engine::GameObject> honeyParent;

    /// Describes the designer fields to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCollectedHoney(Engine::Object* sender, const CollectedHoneyEvent& e);
    void OnVacuumTriggerBee(Engine::Object* sender, const VacuumTriggerBeeEvent& e);
    void Raise(float step);  // tweens the fill up by step over 1 s while it is below 1
    Tavoro::Common::EventBus::Subscriptions<&HoneyBackPackController::OnCollectedHoney,
                                            &HoneyBackPackController::OnVacuumTriggerBee>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
