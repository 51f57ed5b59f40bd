#pragma once
// Creation settings of a fluid emitter: pool size, shape, rate and launch speed.
//
//   Engine::Fluid::EmitterSettings pot;
//   pot.shape = Engine::Fluid::EmitterShape::Volume;  pot.volumeHalfExtents = {0.3f, 0.2f, 0.3f};
#include "engine/math/Vector3.h"

namespace Engine::Fluid {

/// Nozzle: a stream from a disc facing the emitter's forward (local +z). Volume: a box filled once at start.
enum class EmitterShape { Nozzle, Volume };

struct EmitterSettings {
    int capacity = 1000;  ///< particles the emitter can ever hold at once
    EmitterShape shape = EmitterShape::Nozzle;
    float rate = 200.0f;        ///< nozzle: particles per second, at most what the nozzle carries
    float speed = 1.0f;         ///< metres per second along the emitter's forward
    Vector3 initialVelocity;    ///< world-space velocity added to every new particle
    float nozzleRadius = 0.1f;  ///< metres
    Vector3 volumeHalfExtents{0.5f, 0.5f, 0.5f};  ///< volume: half size of the filled box, metres
    bool recycle = false;  ///< removed particles return to the pool and are emitted again
};

}  // namespace Engine::Fluid
