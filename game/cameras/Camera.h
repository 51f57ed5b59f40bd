#pragma once
// The game's holder of the play camera's virtual camera; it listens to size upgrades while enabled
// and changes nothing on them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/ChangedSizeEvent.h"

namespace Engine {
class TypeRegistry;
class VirtualCamera;
}  // namespace Engine

namespace Brisklet::Game {

class Camera final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::VirtualCamera> vcam;  ///< the play camera

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeSize(Engine::Object* sender, const ChangedSizeEvent& e);
    Tavoro::Common::EventBus::Subscriptions<&Camera::OnChangeSize> _subscriptions{this};
};

}  // namespace Brisklet::Game
