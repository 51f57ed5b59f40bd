/*
 * Tracks whether an effect is playing and for how long. Play rewinds the clock and Update advances
 * it only while playing, so after a stop the time holds its last value.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

namespace Engine {

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::Play() {
    _playing = true;
    _time = 0.0f;
}

void ParticleEffect::Stop() {
    _playing = false;
}

void ParticleEffect::Update() {
    if (!_playing) return;
    _time += Time::deltaTime();
    // A looping run never wraps its time, which keeps growing past duration.
    if (!loop && _time >= duration) _playing = false;
}

void ParticleEffect::RegisterType(TypeRegistry& registry) {
    registry.Component<ParticleEffect>("ParticleEffect")
        .Field("playOnAwake", &ParticleEffect::playOnAwake)
        .Field("loop", &ParticleEffect::loop)
        .Field("duration", &ParticleEffect::duration)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

}  // namespace Engine
