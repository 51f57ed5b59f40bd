#pragma once
// What the player feels when a bee stings (PlayerTriggerBeeEvent): the real camera's brain shakes
// briefly and, when the "Settings.Haptics" setting is on, a connected gamepad that has motors
// rumbles. Without a camera brain there is no shake; without such a gamepad there is no rumble.
#include "engine/camera/CameraBrain.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"
#include "game/events/PlayerTriggerBeeEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class StingFeedback final : public Engine::Behaviour {
public:
    float shakeAmplitude = 0.25f;  ///< largest camera offset in world units (designer-set)
    float shakeDuration = 0.3f;    ///< seconds the shake lasts (designer-set)
    float shakeFrequency = 18.0f;  ///< shake oscillations per second (designer-set)
    float rumbleStrength = 0.6f;   ///< strength of both gamepad motors, 0..1 (designer-set)
    float rumbleSeconds = 0.25f;   ///< how long the gamepad rumbles (designer-set)

    /// Registers the component and its designer fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSting(Engine::Object* sender, const PlayerTriggerBeeEvent& e);

    Engine::Ref<Engine::CameraBrain> _brain;  // found at the first sting: it lives in the game scene
    Tavoro::Common::EventBus::Subscriptions<&StingFeedback::OnSting> _subscriptions{this};
};

}  // namespace Brisklet::Game
