/*
 * Plays a confetti burst from a pool of pieces built once. Awake gives each piece its shape,
 * colour, launch velocity and spin; a win stores the start time and shows the pieces; Update then
 * computes every position, size and colour from the time since that start. A negative start time
 * means idle, and both the end of a burst and disabling return to it.
 */
#include "game/screens/WinConfetti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Brisklet::Game {

namespace {

constexpr std::array<Engine::Color, 5> Colors{{{0.96f, 0.77f, 0.09f, 1.0f},
                                               {0.91f, 0.25f, 0.17f, 1.0f},
                                               {0.18f, 0.5f, 0.82f, 1.0f},
                                               {0.25f, 0.64f, 0.3f, 1.0f},
                                               {1.0f, 1.0f, 1.0f, 1.0f}}};
constexpr float PieceSize = 34.0f;
constexpr float MinimumFacing = 0.12f;  // edge-on, a piece stays a visible sliver
constexpr float BackShade = 0.7f;

// A fixed spread for piece i of n, so every burst looks the same and tests can rely on it.
float Spread(int i, int salt) {
    // Mixes the piece index and the salt into 16 bits and scales them to 0 to 1, both ends
    // included. The salts keep a piece's traits apart: 1 is angle, 2 launch speed, 3 height, 4
    // spin. Unsigned arithmetic makes the overflow wrap as intended.
    uint32_t h = static_cast<uint32_t>(i) * 0x9e3779b9u ^ static_cast<uint32_t>(salt) * 0x85ebca6bu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffff) / 65535.0f;
}

}  // namespace

void WinConfetti::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<WinConfetti>("WinConfetti")
        .Field("pieces", &WinConfetti::pieces)
        .Field("duration", &WinConfetti::duration)
        .Field("speed", &WinConfetti::speed)
        .Field("gravity", &WinConfetti::gravity);
}

void WinConfetti::Awake() {
    // A negative count gives no pieces and 500 gives 200. Count and speed are read only here, so
    // later changes to them have no effect, whereas duration and gravity are read during the
    // burst.
    const int count = std::clamp(pieces, 0, 200);
    _pieces.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object =
            Engine::GameObject::Create("Confetti" + std::to_string(i), &transform(), false);
        Piece& piece = _pieces[static_cast<size_t>(i)];
        auto* rect = object->AddComponent<Engine::RectTransform>();
        piece.rect = rect;
        // Heights run from half to one and a half times the width, 17 to 51 units.
        piece.size = {PieceSize, PieceSize * (0.5f + Spread(i, 3))};
        rect->sizeDelta = piece.size;
        auto* image = object->AddComponent<Engine::Image>();
        piece.image = image;
        piece.color = Colors[static_cast<size_t>(i) % Colors.size()];
        image->color = piece.color;
        // Pieces fly over the win screen and must not catch presses meant for its buttons.
        image->raycastTarget = false;
        const float angle = (20.0f + 140.0f * Spread(i, 1)) * Engine::Scalar::Deg2Rad;  // upwards, fanned out
        // Between 45% and 100% of speed, so 720 to 1600 units per second by default, at 20 to 160
        // degrees.
        const float launch = speed * (0.45f + 0.55f * Spread(i, 2));
        piece.velocity = {std::cos(angle) * launch, std::sin(angle) * launch};
        // From -720 to 720 degrees per second, so pieces turn both ways.
        piece.spin = (Spread(i, 4) - 0.5f) * 1440.0f;
        piece.turnsSideways = i % 2 == 0;
    }
}

void WinConfetti::OnEnable() {
    _subscriptions.Enable();
}

void WinConfetti::OnDisable() {
    _subscriptions.Disable();
    _burstAt = -1.0f;
    Show(false);
}

void WinConfetti::OnWin(Engine::Object*, const WinStateEvent&) {
    _burstAt = Engine::Time::unscaledTime();
    Show(true);
    // Places the pieces at their starting point at once; otherwise they could appear for a frame
    // where the previous burst left them.
    Update();
}

void WinConfetti::Show(bool shown) {
    for (const Piece& piece : _pieces)
        if (Engine::RectTransform* rect = piece.rect.get()) rect->gameObject().SetActive(shown);
}

void WinConfetti::Update() {
    if (_burstAt < 0.0f) return;
    const float t = Engine::Time::unscaledTime() - _burstAt;
    if (t >= duration) {
        _burstAt = -1.0f;
        Show(false);
        return;
    }
    // Full alpha for the first half, then a straight fade: with duration 1.6, it is still 1 at 0.8
    // s and 0.5 at 1.2 s.
    const float fade = std::clamp(2.0f * (1.0f - t / std::max(duration, 1e-3f)), 0.0f, 1.0f);
    for (const Piece& piece : _pieces) {
        Engine::RectTransform* rect = piece.rect.get();
        if (!rect) continue;
        // Computed from the launch and not step by step, so the path does not depend on the frame
        // rate.
        rect->anchoredPosition = {piece.velocity.x * t, piece.velocity.y * t - 0.5f * gravity * t * t};
        // Rects are drawn upright, so a piece tumbles as a flat card turning about one of its
        // axes: it narrows to an edge and widens again, its back a shade darker than its face.
        const float facing = std::cos(piece.spin * t * Engine::Scalar::Deg2Rad);
        // A piece spinning at 360 degrees per second is edge-on after 0.25 s; its 34-unit side
        // then shrinks to about 4 units, not to nothing.
        const float across = std::max(std::fabs(facing), MinimumFacing);
        rect->sizeDelta = piece.turnsSideways ? Engine::Vector2{piece.size.x * across, piece.size.y}
                                              : Engine::Vector2{piece.size.x, piece.size.y * across};
        if (Engine::Image* image = piece.image.get()) {
            const float shade = facing >= 0.0f ? 1.0f : BackShade;
            image->color = {piece.color.r * shade, piece.color.g * shade, piece.color.b * shade, fade};
        }
    }
}

}  // namespace Brisklet::Game
