#include "engine/camera/CameraPose.h"

#include "engine/math/Mathf.h"

namespace Engine {

CameraPose CameraPose::Blend(const CameraPose& a, const CameraPose& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            Mathf::Lerp(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace Engine
