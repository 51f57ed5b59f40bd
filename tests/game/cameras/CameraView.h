#pragma once
// What a camera pose shows on the portrait phone screen, computed from the pose alone (no
// renderer): where a world point lands, how much of the screen misses the meadow, the heading.
#include <cmath>

#include "engine/camera/CameraPose.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector3.h"

namespace CameraTest {

using Engine::Vector3;

inline constexpr float Aspect = 540.0f / 960.0f;  // the portrait phone window
inline constexpr float MeadowHalf = 12.0f;        // the level base's 24 m floor around the origin

// A point's place on screen: x from the left, y from the top, both 0..1; behind the camera is off.
struct ScreenPoint {
    float x = -1.0f, y = -1.0f;
    bool OnScreen() const { return x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f; }
};

class View {
public:
    explicit View(const Engine::CameraPose& pose)
        : _eye(pose.position),
          _forward(pose.rotation * Vector3(0, 0, 1)),
          _right(pose.rotation * Vector3(1, 0, 0)),
          _up(pose.rotation * Vector3(0, 1, 0)),
          _tanV(std::tan(pose.fieldOfView * 0.5f * Engine::Scalar::Deg2Rad)),
          _tanH(_tanV * Aspect) {}

    ScreenPoint Project(Vector3 p) const {
        const Vector3 d = p - _eye;
        const float depth = Vector3::Dot(d, _forward);
        if (depth <= 0.0f) return {};
        return {0.5f + 0.5f * Vector3::Dot(d, _right) / (depth * _tanH),
                0.5f - 0.5f * Vector3::Dot(d, _up) / (depth * _tanV)};
    }

    /// Share of the screen whose ray misses the meadow (sky or the ground beyond its edge).
    float BackgroundShare() const {
        constexpr int Columns = 27, Rows = 48;
        int empty = 0;
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column) {
                const float u = (static_cast<float>(column) + 0.5f) / Columns * 2.0f - 1.0f;
                const float v = 1.0f - (static_cast<float>(row) + 0.5f) / Rows * 2.0f;
                const Vector3 ray = _forward + _right * (u * _tanH) + _up * (v * _tanV);
                empty += !HitsMeadow(ray);
            }
        return static_cast<float>(empty) / (Columns * Rows);
    }

    /// Heading in degrees, 0 looking along +z.
    float Yaw() const { return std::atan2(_forward.x, _forward.z) * Engine::Scalar::Rad2Deg; }

private:
    bool HitsMeadow(Vector3 ray) const {
        if (ray.y >= 0.0f) return false;
        const float t = -_eye.y / ray.y;
        const Vector3 ground = _eye + ray * t;
        return std::fabs(ground.x) <= MeadowHalf && std::fabs(ground.z) <= MeadowHalf;
    }

    Vector3 _eye, _forward, _right, _up;
    float _tanV, _tanH;
};

}  // namespace CameraTest
