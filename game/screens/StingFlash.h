#pragma once
// Flashes the screen's edge red when a bee stings (PlayerTriggerBeeEvent): the group's alpha jumps to
// 1 and fades to 0 over `duration` seconds of unscaled time, so the flash also shows when the sting
// ends the level and the game stops. Put it on a full-screen object whose children are thin red
// bands along the edges (not raycast targets), with a CanvasGroup at alpha 0.
//
//   { "type": "StingFlash", "group": {"ref": "#flash/CanvasGroup"}, "duration": 0.45 }
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/PlayerTriggerBeeEvent.h"

namespace Engine {
class CanvasGroup;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class StingFlash final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CanvasGroup> group;  ///< the red bands' group (designer-set)
    float duration = 0.45f;                  ///< seconds from full red to none

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Fades the flash out.
    void Update() override;

private:
    void OnSting(Engine::Object* sender, const PlayerTriggerBeeEvent& e);

    float _stungAt = -1.0f;  // unscaled time of the latest sting; < 0: none showing
    Tavoro::Common::EventBus::Subscriptions<&StingFlash::OnSting> _subscriptions{this};
};

}  // namespace Brisklet::Game
