#pragma once
// What the play camera follows: it stands where the followed object is, held inside a rectangle
// of the ground (x and z), so the camera stops short of the meadow's edge instead of showing more
// background than ground. Place it on its own object and let the virtual camera follow that.
//
//   "components": [{ "type": "CameraFollowTarget", "min": [-7, -9], "max": [7, 2] }]
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class CameraFollowTarget final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;  ///< the object followed (the character)
    Engine::Vector2 min{-12.0f, -12.0f};    ///< least x and z it stands at
    Engine::Vector2 max{12.0f, 12.0f};      ///< largest x and z it stands at

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    /// Moves to the target's position held inside the rectangle (before the cameras update).
    void Update() override;
};

}  // namespace Brisklet::Game
