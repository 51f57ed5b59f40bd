/*
 * Computes once, at Start, where the camera must stand to show all set subjects. Frame first finds
 * the centre of the box around their positions, then the largest distance that any subject's
 * surroundings demand, and finally moves the camera. Without a virtual camera, a positive aspect
 * or a set subject, it returns before moving anything.
 */
#include "game/cameras/OpeningFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Screen.h"

namespace Brisklet::Game {

void OpeningFraming::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<OpeningFraming>("OpeningFraming")
        .Field("subjects", &OpeningFraming::subjects)
        .Field("subjectRadius", &OpeningFraming::subjectRadius)
        .Field("margin", &OpeningFraming::margin);
}

void OpeningFraming::Start() {
    const int height = Engine::Screen::height();
    // The casts avoid integer division: a 1080 by 1920 screen gives 0.5625 instead of 0.
    if (height > 0) Frame(static_cast<float>(Engine::Screen::width()) / static_cast<float>(height));
}

void OpeningFraming::Frame(float aspect) {
    const auto* camera = GetComponent<Engine::VirtualCamera>();
    if (!camera || aspect <= 0.0f) return;
    Engine::Vector3 low, high;
    int count = 0;
    for (const Engine::Ref<Engine::Transform>& subject : subjects) {
        const Engine::Transform* t = subject.get();
        if (!t) continue;
        const Engine::Vector3 p = t->position();
        // The first set subject seeds both corners, so the vectors' initial values never enter the
        // box.
        low = count ? Engine::Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)) : p;
        high =
            count ? Engine::Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)) : p;
        ++count;
    }
    if (count == 0) return;
    const Engine::Vector3 centre = (low + high) * 0.5f;
    const Engine::Quaternion view = transform().rotation();
    const Engine::Vector3 forward = view * Engine::Vector3::Forward();
    const Engine::Vector3 right = view * Engine::Vector3::Right();
    const Engine::Vector3 up = view * Engine::Vector3::Up();
    // The margin comes off both sides, so 0.05 leaves 0.9 of the half-extents. The floor of 0.1
    // keeps a large margin from bringing the divisors below to zero or under.
    const float fill = std::clamp(1.0f - 2.0f * margin, 0.1f, 1.0f);
    const float tanV = std::tan(camera->fieldOfView * 0.5f * Engine::Scalar::Deg2Rad) * fill;
    const float tanH = tanV * aspect;
    // With the eye at centre - forward * back, a point's depth is its offset along forward plus back;
    // it is on screen while its sideways and upward offsets stay within depth times the half-extents.
    float back = 0.0f;
    for (const Engine::Ref<Engine::Transform>& subject : subjects) {
        const Engine::Transform* t = subject.get();
        if (!t) continue;
        // Tests the corners of the x-z square that encloses the subject's circle.
        for (float dx : {-subjectRadius, subjectRadius})
            for (float dz : {-subjectRadius, subjectRadius}) {
                const Engine::Vector3 d = t->position() + Engine::Vector3(dx, 0.0f, dz) - centre;
                const float along = Engine::Vector3::Dot(d, forward);
                // Solves |sideways| <= (along + back) * tanH for back: 3 sideways, 1 along and a
                // tanH of 0.5 need 3 / 0.5 - 1 = 5. Taking the maximum keeps the strictest demand
                // over both screen directions, and starting from zero keeps the eye from passing
                // the centre.
                back = std::max(back, std::fabs(Engine::Vector3::Dot(d, right)) / tanH - along);
                back = std::max(back, std::fabs(Engine::Vector3::Dot(d, up)) / tanV - along);
            }
    }
    transform().SetPosition(centre - forward * back);
}

}  // namespace Brisklet::Game
