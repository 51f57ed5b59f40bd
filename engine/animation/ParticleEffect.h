#pragma once
// A particle effect's playback state (the vacuum's suction, the sting puff). The
// renderer spawns and draws particles while it plays; time() is how long it has.
//
//   effect->Play();
//   effect->Stop();            // stops emitting; isPlaying() is false at once
//
// A looping effect plays until stopped; one that does not loop stops by itself
// after duration seconds of game time.
#include "engine/core/Behaviour.h"

namespace Engine {

class TypeRegistry;

class ParticleEffect final : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    bool playOnAwake = true;  ///< starts playing when the object first wakes
    bool loop = true;         ///< plays until stopped; otherwise for duration seconds
    float duration = 5.0f;    ///< seconds of one run

    /// Starts from the beginning (restarts when already playing).
    void Play();
    /// Stops emitting.
    void Stop();
    bool isPlaying() const { return _playing; }
    /// Seconds since the current run started.
    float time() const { return _time; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _playing = false;
    float _time = 0.0f;
};

}  // namespace Engine
