#pragma once
// Keeps the play view's top strip (where the coins, level label and honey bar sit) clear of what
// matters: when the far top edge of any subject box (the pool, the character) would rise into the
// top `topShare` of the screen, the camera backs away along its follow offset at once, up to
// `maxPullBack` times it, and eases back in as the subject nears; rotation and field of view stay.
// Near the meadow's edges it backs away no further than leaves `maxBackground` of the screen beside
// the ground, so at the far corners a subject's far rim can still reach the strip. Put it beside
// the play camera's VirtualCamera; a level template sets the subjects with an override.
//
//   { "type": "ClearTopFraming",
//     "subjects": [{ "object": { "ref": "#honey.pool" }, "halfExtents": [1.9, 0.2, 1.9] }] }
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class TypeRegistry;
class VirtualCamera;
}  // namespace Engine

namespace Brisklet::Game {

class ClearTopFraming final : public Engine::Behaviour {
public:
    /// A box kept below the strip: halfExtents around the object's origin in its local x and z,
    /// from its ground up to halfExtents.y * 2 high.
    struct Subject {
        Engine::Ref<Engine::Transform> object;
        Engine::Vector3 halfExtents{0.5f, 1.0f, 0.5f};
    };

    std::vector<Subject> subjects;  ///< what the strip must not cover
    float topShare = 0.08f;         ///< height of the strip kept clear, a share of the screen's
    float maxPullBack = 1.4f;       ///< most the follow offset is stretched
    float meadowHalfSize = 12.0f;   ///< half the side of the square ground around the origin, metres
    float maxBackground = 0.2f;     ///< most of the screen backing away may leave beside the ground
    float response = 0.35f;         ///< seconds to ease about two thirds of the way back in

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// How far the offset is stretched now (1: the designed distance).
    float pullBack() const { return _pullBack; }

protected:
    void Awake() override;
    /// Stretches the follow offset for the subjects' places this frame (before the cameras move).
    void Update() override;

private:
    float Needed() const;
    /// The pull-back, lowered as far as needed to keep within maxBackground.
    float WithinGround(float pullBack) const;
    /// Share of the screen whose ray misses the ground with the camera pulled back so far.
    float BackgroundShare(Engine::Vector3 followed, float pullBack) const;

    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Vector3 _baseOffset;
    float _pullBack = 1.0f;
};

}  // namespace Brisklet::Game
