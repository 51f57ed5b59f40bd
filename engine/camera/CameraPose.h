#pragma once
// Where a camera stands, where it looks and how wide it sees: what a virtual camera
// proposes and what the brain writes into the real camera.
//
//   CameraPose shown = CameraPose::Blend(from, to, 0.5f);   // half-way between two views
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct CameraPose {
    Vector3 position;                              ///< world position
    Quaternion rotation = Quaternion::Identity();  ///< world rotation
    float fieldOfView = 60.0f;                     ///< vertical field of view in degrees

    /// The pose t of the way from a to b (t clamped to 0..1): linear position and field of view,
    /// spherical rotation.
    static CameraPose Blend(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace Engine
