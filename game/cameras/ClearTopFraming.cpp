#include "game/cameras/ClearTopFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Screen.h"

namespace Brisklet::Game {

void ClearTopFraming::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<Subject>("ClearTopFramingSubject")
        .Field("object", &Subject::object)
        .Field("halfExtents", &Subject::halfExtents);
    registry.Component<ClearTopFraming>("ClearTopFraming")
        .Field("subjects", &ClearTopFraming::subjects)
        .Field("topShare", &ClearTopFraming::topShare)
        .Field("maxPullBack", &ClearTopFraming::maxPullBack)
        .Field("meadowHalfSize", &ClearTopFraming::meadowHalfSize)
        .Field("maxBackground", &ClearTopFraming::maxBackground)
        .Field("response", &ClearTopFraming::response);
}

void ClearTopFraming::Awake() {
    _camera = GetComponent<Engine::VirtualCamera>();
    if (_camera) _baseOffset = _camera->followOffset;
}

// The camera stands at F + s * O (F the followed point, O the designed offset) with a fixed rotation.
// A point P shows at or below the strip's edge while up(P - C) <= k * forward(P - C), with k the
// tangent of the edge's angle above the view's centre; that is linear in s, so the least s is exact.
float ClearTopFraming::Needed() const {
    const Engine::VirtualCamera* camera = _camera.get();
    const Engine::Transform* followed = camera ? camera->follow.get() : nullptr;
    if (!followed) return 1.0f;
    const Engine::Quaternion rotation = transform().rotation();
    const Engine::Vector3 forward = rotation * Engine::Vector3(0, 0, 1),
                          up = rotation * Engine::Vector3(0, 1, 0);
    const float k = (1.0f - 2.0f * topShare) * std::tan(camera->fieldOfView * 0.5f * Engine::Scalar::Deg2Rad);
    const float slope =
        Engine::Vector3::Dot(_baseOffset, up) - k * Engine::Vector3::Dot(_baseOffset, forward);
    if (slope <= 0.0f) return 1.0f;  // backing away would not lower anything on screen
    // The camera's damping lags it behind the followed point, which shows things higher on screen:
    // the point it trails is checked as well as the followed one.
    const Engine::Vector3 trailed = transform().position() - _baseOffset * _pullBack;
    float needed = 1.0f;
    for (const Subject& subject : subjects) {
        const Engine::Transform* object = subject.object.get();
        if (!object) continue;
        const Engine::Vector3 e = subject.halfExtents;
        for (float x : {-e.x, e.x})
            for (float z : {-e.z, e.z}) {
                const Engine::Vector3 top = object->TransformPoint({x, 2.0f * e.y, z});
                for (Engine::Vector3 from : {followed->position(), trailed}) {
                    const Engine::Vector3 d = top - from;
                    needed = std::max(
                        needed, (Engine::Vector3::Dot(d, up) - k * Engine::Vector3::Dot(d, forward)) / slope);
                }
            }
    }
    return std::min(needed, std::max(1.0f, maxPullBack));
}

// Near the meadow's edges backing away shows what lies beyond; stop where that reaches its share.
float ClearTopFraming::WithinGround(float pullBack) const {
    const Engine::VirtualCamera* camera = _camera.get();
    const Engine::Transform* followed = camera ? camera->follow.get() : nullptr;
    if (!followed || pullBack <= 1.0f || BackgroundShare(followed->position(), pullBack) <= maxBackground)
        return pullBack;
    float shown = 1.0f, tooFar = pullBack;
    for (int i = 0; i < 8; ++i) {
        const float middle = 0.5f * (shown + tooFar);
        (BackgroundShare(followed->position(), middle) <= maxBackground ? shown : tooFar) = middle;
    }
    return shown;
}

float ClearTopFraming::BackgroundShare(Engine::Vector3 followed, float pullBack) const {
    constexpr int Columns = 18, Rows = 32;
    const Engine::VirtualCamera* camera = _camera.get();
    const Engine::Quaternion rotation = transform().rotation();
    const Engine::Vector3 forward = rotation * Engine::Vector3(0, 0, 1),
                          right = rotation * Engine::Vector3(1, 0, 0),
                          up = rotation * Engine::Vector3(0, 1, 0);
    const float tanV = std::tan(camera->fieldOfView * 0.5f * Engine::Scalar::Deg2Rad);
    const float tanH = tanV * static_cast<float>(Engine::Screen::width()) /
                       static_cast<float>(std::max(1, Engine::Screen::height()));
    const Engine::Vector3 eye = followed + _baseOffset * pullBack;
    int empty = 0;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / Columns * 2.0f - 1.0f;
            const float v = 1.0f - (static_cast<float>(row) + 0.5f) / Rows * 2.0f;
            const Engine::Vector3 ray = forward + right * (u * tanH) + up * (v * tanV);
            if (ray.y >= 0.0f) {
                ++empty;
                continue;
            }
            const Engine::Vector3 ground = eye + ray * (-eye.y / ray.y);
            empty += std::fabs(ground.x) > meadowHalfSize || std::fabs(ground.z) > meadowHalfSize;
        }
    return static_cast<float>(empty) / (Columns * Rows);
}

void ClearTopFraming::Update() {
    Engine::VirtualCamera* camera = _camera.get();
    if (!camera) return;
    // Backing away follows the need at once (it changes only as fast as things move), so the strip
    // never covers a subject; coming back in is eased so the view settles calmly.
    const float target = Needed();
    const float blend = response > 0.0f ? 1.0f - std::exp(-Engine::Time::deltaTime() / response) : 1.0f;
    _pullBack = WithinGround(target >= _pullBack ? target : _pullBack + (target - _pullBack) * blend);
    camera->followOffset = _baseOffset * _pullBack;
}

}  // namespace Brisklet::Game
