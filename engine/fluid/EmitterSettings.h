#pragma once
// Creation settings of a fluid emitter: pool size, shape, rate, launch speed and what is laid at start.
//
//   Engine::Fluid::EmitterSettings pot;
//   pot.shape = Engine::Fluid::EmitterShape::Volume;  pot.volumeHalfExtents = {0.3f, 0.2f, 0.3f};
//   Engine::Fluid::EmitterSettings jar;               // 300 in all: 100 lie in the pool, 200 pour
//   jar.capacity = 300;  jar.prefill = 100;  jar.volumeCentre = {0.0f, -1.0f, 0.0f};
#include "engine/math/Vector3.h"

namespace Engine::Fluid {

/// Nozzle: a stream from a disc facing the emitter's forward (local +z), after an optional pre-filled box.
/// Volume: a box filled once at start.
enum class EmitterShape { Nozzle, Volume };

struct EmitterSettings {
    int capacity = 1000;  ///< particles the emitter can ever hold at once
    EmitterShape shape = EmitterShape::Nozzle;
    float rate = 200.0f;        ///< nozzle: particles per second, at most what the nozzle carries
    float speed = 1.0f;         ///< metres per second along the emitter's forward
    Vector3 initialVelocity;    ///< world-space velocity added to every new particle
    float nozzleRadius = 0.1f;  ///< metres
    float pourTime = 1.0f;      ///< nozzle: seconds of each pour between rests
    float restTime = 0.0f;      ///< nozzle: seconds it rests after each pour; 0 pours without a break
    Vector3 volumeHalfExtents{0.5f, 0.5f, 0.5f};  ///< volume and pre-fill: half box size, metres
    int prefill = 0;  ///< nozzle: particles laid in the box at the first step; the rest of the pool pours
    Vector3 volumeCentre;  ///< nozzle: world-space offset from the nozzle to the centre of the pre-filled box
    float jitter = 0.0f;   ///< random offset of each box particle from its lattice place, in spacings, 0..0.4
    bool recycle = false;  ///< removed particles return to the pool and are emitted again
};

}  // namespace Engine::Fluid
