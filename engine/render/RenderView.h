#pragma once
// What one 3D pass is drawn with: the camera's matrices and position, and the scene's light.
//
//   Engine::RenderView view = Engine::RenderView::FromCamera(eye, rotation, 60.0f, 9.0f / 16.0f, 0.3f,
//   100.0f); view.lightDirection = Engine::Vector3(0.3f, -1.0f, 0.4f).Normalized();
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"

namespace Engine {
class ShaderProgram;
}

namespace Engine {

struct RenderView {
    Matrix4 view;                                                        ///< world to camera
    Matrix4 projection;                                                  ///< camera to clip space
    Matrix4 viewProjection;                                              ///< projection * view
    Vector3 cameraPosition;                                              ///< eye in world space
    Vector3 lightDirection = Vector3(0.35f, -1.0f, 0.45f).Normalized();  ///< where the sun's light travels
    Color lightColor{1.0f, 0.97f, 0.9f, 1.0f};                           ///< sun colour times intensity
    Color ambientColor{0.42f, 0.45f, 0.52f, 1.0f};                       ///< light from everywhere

    /// A perspective view from eye with the given rotation (vertical field of view in degrees).
    static RenderView FromCamera(Vector3 eye, Quaternion rotation, float fovYDeg, float aspect,
                                 float nearPlane, float farPlane);
    /// Sets the camera and light uniforms (uViewProjection, uLightDirection, uLightColor, uAmbient,
    /// uCameraPosition).
    void Apply(const ShaderProgram& shader) const;
};

}  // namespace Engine
