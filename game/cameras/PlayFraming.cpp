#include "game/cameras/PlayFraming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Screen.h"

namespace Brisklet::Game {

using Engine::Vector3;

namespace {

// Shifts t of the eye along an axis that keep every point's screen coordinate along n (its tangent,
// n·d / forward·d with d = point - eye - t * axis) within [least, most].
struct Shifts {
    float low = -std::numeric_limits<float>::infinity(), high = std::numeric_limits<float>::infinity();

    void Keep(Vector3 d, Vector3 axis, Vector3 n, Vector3 forward, float least, float most) {
        // The coordinate stays at a limit L while (n - L forward)·d - t (n - L forward)·axis keeps its sign.
        for (const float limit : {least, most}) {
            const Vector3 tilt = n - forward * limit;
            const float c0 = Vector3::Dot(tilt, d), c1 = Vector3::Dot(tilt, axis);
            if (std::fabs(c1) < 1e-6f) continue;  // moving along the axis does not change it
            const float bound = c0 / c1;
            const bool atLeast = (limit == most) == (c1 > 0.0f);
            (atLeast ? low : high) = atLeast ? std::max(low, bound) : std::min(high, bound);
        }
    }
    /// The smallest shift within the span; the middle when no shift keeps every point.
    float Least() const { return low > high ? 0.5f * (low + high) : std::clamp(0.0f, low, high); }
};

// The screen's tangent limits for shares from the left (x) or from the top (y).
float AcrossTangent(float share, float tanH) {
    return (2.0f * share - 1.0f) * tanH;
}
float DownTangent(float share, float tanV) {
    return (1.0f - 2.0f * share) * tanV;
}

template <size_t N>
Vector3 FitAcross(const PlayFraming::View& view, Vector3 eye, const std::array<Vector3, N>& points,
                  float edge) {
    Shifts shifts;
    for (const Vector3& p : points)
        shifts.Keep(p - eye, {1, 0, 0}, view.right, view.forward, AcrossTangent(edge, view.tanH),
                    AcrossTangent(1.0f - edge, view.tanH));
    return eye + Vector3(shifts.Least(), 0, 0);
}

template <size_t N>
Vector3 FitDown(const PlayFraming::View& view, Vector3 eye, const std::array<Vector3, N>& points, float top,
                float bottom) {
    Shifts shifts;
    for (const Vector3& p : points)
        shifts.Keep(p - eye, {0, 0, 1}, view.up, view.forward, DownTangent(bottom, view.tanV),
                    DownTangent(top, view.tanV));
    return eye + Vector3(0, 0, shifts.Least());
}

}  // namespace

void PlayFraming::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<Subject>("PlayFramingSubject")
        .Field("object", &Subject::object)
        .Field("halfExtents", &Subject::halfExtents);
    registry.Component<PlayFraming>("PlayFraming")
        .Field("subjects", &PlayFraming::subjects)
        .Field("character", &PlayFraming::character)
        .Field("characterHalfExtents", &PlayFraming::characterHalfExtents)
        .Field("pads", &PlayFraming::pads)
        .Field("padHalfSize", &PlayFraming::padHalfSize)
        .Field("padReach", &PlayFraming::padReach)
        .Field("padApproach", &PlayFraming::padApproach)
        .Field("padResponse", &PlayFraming::padResponse)
        .Field("topShare", &PlayFraming::topShare)
        .Field("edgeShare", &PlayFraming::edgeShare)
        .Field("stickMin", &PlayFraming::stickMin)
        .Field("stickMax", &PlayFraming::stickMax)
        .Field("stickFade", &PlayFraming::stickFade)
        .Field("maxPullBack", &PlayFraming::maxPullBack)
        .Field("meadowHalfSize", &PlayFraming::meadowHalfSize)
        .Field("maxBackground", &PlayFraming::maxBackground)
        .Field("response", &PlayFraming::response)
        .Field("damping", &PlayFraming::damping);
}

void PlayFraming::Awake() {
    _camera = GetComponent<Engine::VirtualCamera>();
    if (_camera) _baseOffset = _camera->followOffset;
}

void PlayFraming::OnEnable() {
    _placed = false;
}

// The camera stands at F + s * O (F the followed point, O the designed offset) with a fixed rotation.
// A point P shows at or below the strip's edge while up(P - C) <= k * forward(P - C), with k the
// tangent of the edge's angle above the view's centre; that is linear in s, so the least s is exact.
float PlayFraming::Needed(const View& view, Vector3 followed) const {
    const float k = DownTangent(topShare, view.tanV);
    const float slope = Vector3::Dot(_baseOffset, view.up) - k * Vector3::Dot(_baseOffset, view.forward);
    if (slope <= 0.0f) return 1.0f;  // backing away would not lower anything on screen
    // The camera eases behind the followed point, which shows things higher on screen: the point it
    // trails is checked as well as the followed one.
    const Vector3 trailed = _placed ? _eye - _baseOffset * _pullBack : followed;
    float needed = 1.0f;
    for (const Subject& subject : subjects) {
        const Engine::Transform* object = subject.object.get();
        if (!object) continue;
        const Vector3 e = subject.halfExtents;
        for (float x : {-e.x, e.x})
            for (float z : {-e.z, e.z}) {
                const Vector3 top = object->TransformPoint({x, 2.0f * e.y, z});
                for (Vector3 from : {followed, trailed}) {
                    const Vector3 d = top - from;
                    needed = std::max(needed,
                                      (Vector3::Dot(d, view.up) - k * Vector3::Dot(d, view.forward)) / slope);
                }
            }
    }
    return std::min(needed, std::max(1.0f, maxPullBack));
}

// Near the meadow's edges backing away shows what lies beyond; stop where that reaches its share.
float PlayFraming::WithinGround(const View& view, Vector3 followed, float pullBack) const {
    // Measured where the character's clearance would put the camera, which near the edges shows more.
    const auto share = [&](float s) {
        const Vector3 eye = followed + _baseOffset * s;
        return BackgroundShare(character ? ClearingCharacter(view, eye) : eye);
    };
    if (pullBack <= 1.0f || share(pullBack) <= maxBackground) return pullBack;
    float shown = 1.0f, tooFar = pullBack;
    for (int i = 0; i < 8; ++i) {
        const float middle = 0.5f * (shown + tooFar);
        (share(middle) <= maxBackground ? shown : tooFar) = middle;
    }
    return shown;
}

void PlayFraming::SampleRays(const View& view) {
    if (_raysView == view) return;
    for (int row = 0; row < RayRows; ++row)
        for (int column = 0; column < RayColumns; ++column) {
            const float u = (static_cast<float>(column) + 0.5f) / RayColumns * 2.0f - 1.0f;
            const float v = 1.0f - (static_cast<float>(row) + 0.5f) / RayRows * 2.0f;
            _rays[static_cast<size_t>(row * RayColumns + column)] =
                view.forward + view.right * (u * view.tanH) + view.up * (v * view.tanV);
        }
    _raysView = view;
}

float PlayFraming::BackgroundShare(Vector3 eye) const {
    int empty = 0;
    for (const Vector3& ray : _rays) {
        if (ray.y >= 0.0f) {
            ++empty;
            continue;
        }
        const Vector3 ground = eye + ray * (-eye.y / ray.y);
        empty += std::fabs(ground.x) > meadowHalfSize || std::fabs(ground.z) > meadowHalfSize;
    }
    return static_cast<float>(empty) / static_cast<float>(_rays.size());
}

// The nearest pad within reach; else the nearest within approach that the character walks at.
const Engine::Transform* PlayFraming::PadInSight(Vector3 at, Vector3 walked) const {
    constexpr float WalkingAtCosine = 0.87f;  // within 30 degrees
    const float walkedLength = std::hypot(walked.x, walked.z);
    const Engine::Transform* near = nullptr;
    const Engine::Transform* ahead = nullptr;
    float nearest = padReach, nearestAhead = padApproach;
    for (const Engine::Ref<Engine::Transform>& ref : pads) {
        const Engine::Transform* pad = ref.get();
        if (!pad || !pad->gameObject().activeInHierarchy()) continue;
        const Vector3 to = pad->position() - at;
        const float gap = std::hypot(std::max(std::fabs(to.x) - padHalfSize, 0.0f),
                                     std::max(std::fabs(to.z) - padHalfSize, 0.0f));
        if (gap <= nearest) nearest = gap, near = pad;
        const float toLength = std::hypot(to.x, to.z);
        if (gap <= nearestAhead && walkedLength > 1e-4f && toLength > 1e-4f &&
            (to.x * walked.x + to.z * walked.z) >= WalkingAtCosine * toLength * walkedLength)
            nearestAhead = gap, ahead = pad;
    }
    return near ? near : ahead;
}

Vector3 PlayFraming::ShowingPad(const View& view, Vector3 eye, const Engine::Transform& pad) const {
    std::array<Vector3, 4> corners;
    size_t i = 0;
    for (float x : {-padHalfSize, padHalfSize})
        for (float z : {-padHalfSize, padHalfSize}) corners[i++] = pad.position() + Vector3(x, 0, z);
    eye = FitAcross(view, eye, corners, edgeShare);
    eye = FitDown(view, eye, corners, topShare, 1.0f - edgeShare);
    return FitAcross(view, eye, corners, edgeShare);
}

std::array<Vector3, 8> PlayFraming::CharacterCorners() const {
    const Engine::Transform& body = *character.get();
    const Vector3 e = characterHalfExtents;
    std::array<Vector3, 8> corners;
    size_t i = 0;
    for (float x : {-e.x, e.x})
        for (float y : {0.0f, 2.0f * e.y})
            for (float z : {-e.z, e.z}) corners[i++] = body.TransformPoint({x, y, z});
    return corners;
}

// Across first (and beside the stick by the near edge), to know how close to the stick's columns the
// character shows: its clearance above the stick fades out over stickFade beside them, so the view never
// steps when it walks past.
Vector3 PlayFraming::ClearingCharacter(const View& view, Vector3 eye) const {
    const std::array<Vector3, 8>& corners = _corners;
    eye = BesideStick(view, FitAcross(view, eye, corners, edgeShare));
    float left = 1.0f, right = 0.0f;
    for (const Vector3& p : corners) {
        const Vector3 d = p - eye;
        const float across =
            0.5f + 0.5f * Vector3::Dot(d, view.right) / (Vector3::Dot(d, view.forward) * view.tanH);
        left = std::min(left, across), right = std::max(right, across);
    }
    const float beside = std::max(stickMin.x - right, left - stickMax.x);
    const float fade =
        stickFade > 0.0f ? std::clamp(beside / stickFade, 0.0f, 1.0f) : (beside > 0.0f ? 1.0f : 0.0f);
    const float bottom = stickMin.y + (1.0f - edgeShare - stickMin.y) * fade;
    eye = FitDown(view, eye, corners, topShare, bottom);
    return FitAcross(view, eye, corners, edgeShare);
}

// How far the view would back away to lift the character over the stick sets how much of the
// sideways move it takes (all of it from two metres back), and the character's distance from the
// meadow's middle line too, so the move grows smoothly and never flips sides under the stick.
Vector3 PlayFraming::BesideStick(const View& view, Vector3 eye) const {
    constexpr float FullBack = 2.0f, MiddleLine = 0.5f, FullSide = 5.0f;
    const std::array<Vector3, 8>& corners = _corners;
    const float back = eye.z - FitDown(view, eye, corners, topShare, stickMin.y).z;
    const float side = character->position().x;
    const float weight = std::clamp(back / FullBack, 0.0f, 1.0f) *
                         std::clamp((std::fabs(side) - MiddleLine) / (FullSide - MiddleLine), 0.0f, 1.0f);
    if (weight <= 0.0f) return eye;
    Shifts shifts;
    const float least = side < 0.0f ? edgeShare : stickMax.x + stickFade,
                most = side < 0.0f ? stickMin.x - stickFade : 1.0f - edgeShare;
    for (const Vector3& p : corners)
        shifts.Keep(p - eye, {1, 0, 0}, view.right, view.forward, AcrossTangent(least, view.tanH),
                    AcrossTangent(most, view.tanH));
    return eye + Vector3(shifts.Least() * weight, 0, 0);
}

PlayFraming::View PlayFraming::CurrentView() const {
    const Engine::Quaternion rotation = transform().rotation();
    View view;
    view.forward = rotation * Vector3(0, 0, 1);
    view.right = rotation * Vector3(1, 0, 0);
    view.up = rotation * Vector3(0, 1, 0);
    view.tanV = std::tan(_camera->fieldOfView * 0.5f * Engine::Scalar::Deg2Rad);
    view.tanH = view.tanV * static_cast<float>(Engine::Screen::width()) /
                static_cast<float>(std::max(1, Engine::Screen::height()));
    return view;
}

void PlayFraming::Update() {
    Engine::VirtualCamera* camera = _camera.get();
    const Engine::Transform* followed = camera ? camera->follow.get() : nullptr;
    if (!followed) return;
    const View view = CurrentView();
    SampleRays(view);
    if (character) _corners = CharacterCorners();
    const Vector3 followedAt = followed->position();
    const float dt = Engine::Time::deltaTime();
    // The pad is framed first, so backing away keeps the pool below the strip from where the view
    // aims with it.
    Vector3 aimedAt = followedAt;
    const Engine::Transform* body = character.get();
    if (body) {
        const Vector3 at = body->position();
        const Vector3 offset = _baseOffset * _pullBack;
        // The pad's shift eases in and out on its own, slower than the view follows the character, so a
        // pad coming into sight or going out of it turns the view calmly.
        Vector3 padShift;
        if (const Engine::Transform* pad = PadInSight(at, _placed ? at - _lastPlace : Vector3()))
            padShift = ShowingPad(view, aimedAt + offset, *pad) - offset - aimedAt;
        const float padBlend = padResponse > 0.0f ? 1.0f - std::exp(-dt / padResponse) : 1.0f;
        _padShift = _placed ? Vector3::Lerp(_padShift, padShift, padBlend) : padShift;
        aimedAt = BesideStick(view, aimedAt + _padShift + offset) - offset;
    }
    // Backing away follows the need at once (it changes only as fast as things move), so the strip
    // never covers a subject; coming back in is eased so the view settles calmly.
    const float target = Needed(view, aimedAt);
    const float easeIn = response > 0.0f ? 1.0f - std::exp(-dt / response) : 1.0f;
    _pullBack =
        WithinGround(view, aimedAt, target >= _pullBack ? target : _pullBack + (target - _pullBack) * easeIn);
    const Vector3 aim = aimedAt + _baseOffset * _pullBack;
    const float follow = damping > 0.0f ? 1.0f - std::exp(-dt / damping) : 1.0f;
    _eye = _placed ? Vector3::Lerp(_eye, aim, follow) : aim;
    _placed = true;
    if (body) {
        _eye = ClearingCharacter(view, _eye);
        _lastPlace = body->position();
    }
    camera->followOffset = _eye - followedAt;
}

}  // namespace Brisklet::Game
