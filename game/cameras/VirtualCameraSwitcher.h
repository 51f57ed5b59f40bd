#pragma once
// Hands the view from the opening camera to the play camera: in its first frames it makes the
// opening camera live (priority 1 against 0), and every CameraChangedEvent swaps the two
// priorities waitTime seconds of game time later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/CameraChangedEvent.h"

namespace Engine {
class TypeRegistry;
class VirtualCamera;
}  // namespace Engine

namespace Brisklet::Game {

class VirtualCameraSwitcher final : public Engine::Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::VirtualCamera> vcam1;  ///< the opening camera
    Engine::Ref<Engine::VirtualCamera> vcam2;  ///< the play camera
    float waitTime = 0.0f;                     ///< seconds between the start of the run and the switch

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraChanged(Engine::Object* sender, const CameraChangedEvent& e);
    Engine::Routine SwitchPriority(float waitTime);

    bool _camera1Active = true;
    Tavoro::Common::EventBus::Subscriptions<&VirtualCameraSwitcher::OnCameraChanged> _subscriptions{this};
};

}  // namespace Brisklet::Game
