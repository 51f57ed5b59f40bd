#pragma once
// An attack-decay-sustain-release envelope: rises from 0 to 1 over attack, falls to sustain over
// decay, holds until the note is released, then falls to 0 over release. Times in seconds.
//
//   Engine::Envelope pluck{.attack = 0.005f, .decay = 0.2f, .sustain = 0.0f, .release = 0.05f};
//   float gain = pluck.Level(t, 0.3f);   // t seconds into a note held for 0.3 s
namespace Engine {

struct Envelope {
    float attack = 0.005f;  ///< seconds from 0 to the peak of 1
    float decay = 0.0f;     ///< seconds from the peak to sustain
    float sustain = 1.0f;   ///< level held until release, 0..1
    float release = 0.02f;  ///< seconds from the held level to 0 after the note ends

    /// The level t seconds into a note held for held seconds (0 before the note and after release).
    float Level(float t, float held) const;
    /// Total audible length of a note held for held seconds.
    float Length(float held) const { return held + release; }
};

}  // namespace Engine
