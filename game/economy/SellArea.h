#pragma once
// The sell area's trigger. It prices the current load from the latest collection event (honey / 50 or
// bees / 10 dollars) and, when the player walks in, closes the sell panels, stops the backpack's fill
// tweens and flattens its honey display, and spawns that many dollars 0.1 s apart (two at least; one
// is dropped). Each dollar is handed to the player as it spawns and flies into the money marker, so
// physics cannot carry one away. A spawn run that has begun always pays its full count: on after the
// player walks out, and all at once when the level is won or lost. Each run that begins plays the
// dollar burst, a particle effect on the pad.
#include "engine/animation/ParticleEffect.h"
#include "engine/content/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/events/Subscriptions.h"
#include "game/events/CollectedBeeEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/interaction/IPlayerInteractable.h"
#include "game/player/Player.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class SellArea : public Engine::Behaviour, public IPlayerInteractable {
public:
    Engine::Ref<Player> player;                          ///< the player (designer-set)
    Engine::Ref<Engine::Prefab> dolarPrefab;             ///< the dollar pickup that is spawned (designer-set)
    Engine::Ref<Engine::Transform> dolarSpawnTransform;  ///< where dollars are spawned (designer-set)
    Engine::Ref<Engine::GameObject> honeyParent;         ///< the backpack's honey-fill display (designer-set)
    Engine::Ref<Engine::ParticleEffect> dollarBurst;     ///< played as dollars start to spawn (designer-set)
    int totalHoneyPrice = 0;                             ///< number of dollars the current load is worth

    /// The player walked in: announces it, flattens the honey display and spawns the owed dollars (if 2+).
    void GetTrigger(int totalFoodPrice, Engine::Transform* moneyAnimationTransform, Engine::Transform* player,
                    Engine::GameObject* collObject) override;
    /// The player walked out: announces it and forgets the owed amount (running spawns go on).
    void ExitTrigger() override;
    /// Spawns dollarCount dollars (the owed amount, copied at the start), the first at once and the others
    /// delay seconds apart, each handed to the player; each spawn sets the player's totalFoodPrice to
    /// dollarCount / min(dollarCount, 10).
    Engine::Routine DollarInstantiate(int dollarCount, float delay);
    /// Waits delay seconds, then spawns price dollars 0.1 s apart when price is 2 or more.
    Engine::Routine DolarPlay(float delay, int price);

    /// Registers the component and its designer fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartSpawningIfOwed(int price);
    void SpawnDollar();
    void PayOutstandingDollars();
    void OnCollectedHoney(Engine::Object* sender, const CollectedHoneyEvent& e);
    void OnCollectedBee(Engine::Object* sender, const CollectedBeeEvent& e);
    void OnWinState(Engine::Object* sender, const WinStateEvent& e);
    void OnDieState(Engine::Object* sender, const DieStateEvent& e);

    int _dollarsDue = 0;  // dollars of running spawn runs not spawned yet
    Tavoro::Common::EventBus::Subscriptions<&SellArea::OnCollectedHoney, &SellArea::OnCollectedBee,
                                            &SellArea::OnWinState, &SellArea::OnDieState>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
