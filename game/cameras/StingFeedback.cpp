/*
 * Answers each sting event with two independent effects, a camera shake and a gamepad rumble, both
 * sized by the fields registered here. Events are handled between OnEnable and OnDisable.
 */
#include "game/cameras/StingFeedback.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/audio/AudioSettings.h"

namespace Brisklet::Game {

void StingFeedback::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<StingFeedback>("StingFeedback")
        .Field("shakeAmplitude", &StingFeedback::shakeAmplitude)
        .Field("shakeDuration", &StingFeedback::shakeDuration)
        .Field("shakeFrequency", &StingFeedback::shakeFrequency)
        .Field("rumbleStrength", &StingFeedback::rumbleStrength)
        .Field("rumbleSeconds", &StingFeedback::rumbleSeconds);
}

void StingFeedback::OnEnable() {
    _subscriptions.Enable();
}

void StingFeedback::OnDisable() {
    _subscriptions.Disable();
}

void StingFeedback::OnSting(Engine::Object*, const PlayerTriggerBeeEvent&) {
    // The brain is looked up once and kept. If the search finds none, _brain stays empty and the
    // next sting searches again.
    if (!_brain) _brain = Engine::GameObject::FindObjectOfType<Engine::CameraBrain>();
    if (Engine::CameraBrain* brain = _brain.get())
        brain->Shake({.amplitude = shakeAmplitude, .duration = shakeDuration, .frequency = shakeFrequency});
    // Read at each sting, so a changed setting counts from the next one; it gates the rumble
    // alone, never the shake.
    if (AudioSettings::HapticsOn())
        Engine::Input::RumbleGamepad(
            {.lowFrequency = rumbleStrength, .highFrequency = rumbleStrength, .seconds = rumbleSeconds});
}

}  // namespace Brisklet::Game
