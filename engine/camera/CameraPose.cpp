/*
 * Mixes two camera poses part by part; the spherical rotation turns at an even rate as t grows.
 */
#include "engine/camera/CameraPose.h"

#include "engine/math/Scalar.h"

namespace Engine {

CameraPose CameraPose::Blend(const CameraPose& a, const CameraPose& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            Scalar::Lerp(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace Engine
