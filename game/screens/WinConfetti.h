#pragma once
// A burst of confetti over the screen when the level is won (WinStateEvent): `pieces` small coloured
// squares fly up and out from the middle of its rect, fall back under gravity, tumble and fade over
// `duration` seconds of unscaled time. The pieces are made once, at Awake, as children of its object
// (a full-screen RectTransform on the screen canvas), so a burst allocates nothing.
//
//   { "type": "WinConfetti", "pieces": 36, "duration": 1.6 }
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/events/Subscriptions.h"
#include "game/events/WinStateEvent.h"

namespace Engine {
class Image;
class RectTransform;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class WinConfetti final : public Engine::Behaviour {
public:
    int pieces = 36;          ///< squares in one burst
    float duration = 1.6f;    ///< seconds from the burst to the last piece gone
    float speed = 1600.0f;    ///< largest launch speed, canvas units per second
    float gravity = 2200.0f;  ///< downward pull, canvas units per second squared

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Whether a burst is under way.
    bool IsBursting() const { return _burstAt >= 0.0f; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Moves, tumbles and fades the pieces.
    void Update() override;

private:
    struct Piece {
        Engine::Ref<Engine::RectTransform> rect;  // a child made at Awake
        Engine::Ref<Engine::Image> image;         // its colour square, faded as it falls
        Engine::Vector2 velocity;
        Engine::Vector2 size;        // face-on
        Engine::Color color;         // of its face
        float spin = 0.0f;           // degrees a second it turns over
        bool turnsSideways = false;  // about its upright axis (narrows), else about its level one
    };

    void OnWin(Engine::Object* sender, const WinStateEvent& e);
    void Show(bool shown);

    std::vector<Piece> _pieces;
    float _burstAt = -1.0f;  // unscaled time of the burst; < 0: none
    Tavoro::Common::EventBus::Subscriptions<&WinConfetti::OnWin> _subscriptions{this};
};

}  // namespace Brisklet::Game
