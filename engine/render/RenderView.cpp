/*
 * Builds the camera matrices of a pass and passes them to a shader together with the light.
 * FromCamera leaves the light at its defaults for the caller to replace. Apply writes to the
 * current program, so call Use on the shader first.
 */
#include "engine/render/RenderView.h"

#include "engine/render/ShaderProgram.h"

namespace Engine {

RenderView RenderView::FromCamera(Vector3 eye, Quaternion rotation, float fovYDeg, float aspect,
                                  float nearPlane, float farPlane) {
    RenderView result;
    result.view = Matrix4::View(eye, rotation);
    result.projection = Matrix4::Perspective(fovYDeg, aspect, nearPlane, farPlane);
    // Matrices act on column vectors, so the view is applied first.
    result.viewProjection = result.projection * result.view;
    result.cameraPosition = eye;
    return result;
}

void RenderView::Apply(const ShaderProgram& shader) const {
    shader.Set("uViewProjection", viewProjection);
    shader.Set("uLightDirection", lightDirection);
    shader.Set("uLightColor", lightColor);
    shader.Set("uAmbient", ambientColor);
    shader.Set("uCameraPosition", cameraPosition);
}

}  // namespace Engine
