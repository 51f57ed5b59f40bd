#pragma once
// The sounds of danger; place one in the game scene beside the GameAudioListener. A buzz loop
// plays while a bee chases, louder as the chasing bee nearest to its target (the player) comes
// closer (silent at buzzRange and beyond); while the health bar is at or below lowHealthFill a soft heartbeat
// repeats every heartbeatInterval seconds. Without a booted GameAudio it does nothing.
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class Bee;
class HealthBarController;

class DangerSounds final : public Engine::Behaviour {
public:
    float buzzRange = 9.0f;          ///< metres at which a chasing bee's buzz fades to nothing
    float buzzGain = 0.9f;           ///< the buzz's gain when a bee is at the player
    float lowHealthFill = 0.55f;     ///< health (0..1) at or below which the heartbeat plays
    float heartbeatInterval = 1.3f;  ///< seconds between two heartbeats

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The buzz's gain as last set (0 when no bee chases within range).
    float currentBuzzGain() const { return _buzzGain; }

protected:
    void OnDisable() override;
    /// Follows the nearest chasing bee with the buzz and repeats the heartbeat while health is low.
    void Update() override;

private:
    float NearestChasingBee();
    void UpdateBuzz(float gain);
    void UpdateHeartbeat(float now);

    std::vector<Bee*> _bees;  // reused by every search, so the steady state allocates nothing
    Engine::AudioMixer::VoiceId _buzz = Engine::AudioMixer::NoVoice;
    float _buzzGain = 0.0f;
    float _lastHeartbeat = -1.0e9f;
};

}  // namespace Brisklet::Game
