#pragma once
// Column-major 4x4 matrix, laid out as OpenGL expects.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< m[column * 4 + row]

    static Matrix4 Identity() { return {}; }
    /// Translation, rotation and scale, applied scale first.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Perspective projection for a left-handed view looking down +z, into GL clip space.
    static Matrix4 Perspective(float fovYDeg, float aspect, float nearPlane, float farPlane);
    /// Orthographic projection of the box [left,right]x[bottom,top]x[near,far] into GL clip space.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    /// World-to-view matrix of a camera at eye with the given rotation.
    static Matrix4 View(Vector3 eye, Quaternion rotation);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    Matrix4 operator*(const Matrix4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;   ///< with perspective divide
    Vector3 MultiplyVector(Vector3 v) const;  ///< rotation and scale only
    Matrix4 Inverse() const;
    Matrix4 Transpose() const;
};

}  // namespace Engine
