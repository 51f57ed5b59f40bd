/*
 * Turns the state of the bees and the health bar into sound once per update. The distance of the
 * nearest chasing bee sets the gain of one looping voice, which is started, adjusted or stopped as
 * that gain changes. The heartbeat is independent of it: a series of one-shots spaced by a stored
 * time.
 */
#include "game/audio/DangerSounds.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/audio/GameAudio.h"
#include "game/bees/Bee.h"
#include "game/hazards/HealthBarController.h"

namespace Brisklet::Game {

namespace {

// Ignores height, so a bee hovering right above its target counts as distance 0.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void DangerSounds::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DangerSounds>("DangerSounds")
        .Field("buzzRange", &DangerSounds::buzzRange)
        .Field("buzzGain", &DangerSounds::buzzGain)
        .Field("lowHealthFill", &DangerSounds::lowHealthFill)
        .Field("heartbeatInterval", &DangerSounds::heartbeatInterval);
}

// Updates stop while disabled, so a running loop has to be ended here or it would play on.
void DangerSounds::OnDisable() {
    UpdateBuzz(0.0f);
}

void DangerSounds::Update() {
    const float distance = NearestChasingBee();
    // A negative distance means no bee is chasing. With the default fields, 4.5 metres gives
    // closeness 0.5 and a gain of 0.9 * 0.25 = 0.225.
    const float closeness = distance < 0.0f ? 0.0f : std::clamp(1.0f - distance / buzzRange, 0.0f, 1.0f);
    // Squared, so the buzz swells mostly in the last few metres where a sting is near.
    UpdateBuzz(buzzGain * closeness * closeness);
    UpdateHeartbeat(Engine::Time::unscaledTime());
}

// Returns the smallest distance between a chasing bee and its own target, or -1 when there is
// none, since 0 is a valid distance.
float DangerSounds::NearestChasingBee() {
    _bees.clear();  // the search appends
    Engine::GameObject::FindObjectsOfType(_bees);
    float nearest = -1.0f;
    for (const Bee* bee : _bees) {
        const Engine::Transform* target = bee->targetTransform.get();
        if (!bee->IsChasing() || !target) continue;
        const float d = FlatDistance(bee->transform().position(), target->position());
        if (nearest < 0.0f || d < nearest) nearest = d;
    }
    return nearest;
}

void DangerSounds::UpdateBuzz(float gain) {
    _buzzGain = gain;
    GameAudio* audio = GameAudio::Instance();
    if (!audio) return;
    Engine::AudioMixer& mixer = audio->mixer();
    // Forgetting the voice after stopping it lets the next positive gain start a new loop.
    if (gain <= 0.0f) {
        mixer.Stop(_buzz);
        _buzz = Engine::AudioMixer::NoVoice;
        return;
    }
    if (_buzz == Engine::AudioMixer::NoVoice)
        _buzz = mixer.Play(audio->sounds().Get(GameSound::BeeBuzz), {.gain = gain, .loop = true});
    else
        mixer.SetVoiceGain(_buzz, gain);
}

void DangerSounds::UpdateHeartbeat(float now) {
    const HealthBarController* health = Engine::GameObject::FindObjectOfType<HealthBarController>(true);
    const Engine::Image* bar = health ? health->cooldown.get() : nullptr;
    if (!bar || !health->isActive || bar->fillAmount() > lowHealthFill) return;
    // The initial time lies far in the past, so the first beat comes at once. Recovering does not
    // reset it, so health that dips again within the interval waits out the rest.
    if (now - _lastHeartbeat < heartbeatInterval) return;
    _lastHeartbeat = now;
    if (GameAudio* audio = GameAudio::Instance()) audio->Play(GameSound::LowHealth);
}

}  // namespace Brisklet::Game
