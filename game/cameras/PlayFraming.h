#pragma once
// Frames the play view around the character, keeping rotation and field of view (the stick's up
// stays the screen's up). Each frame it
//  - backs the camera away along its follow offset, at once and up to `maxPullBack` times it, when
//    the far top edge of a subject box (the pool) would rise into the top `topShare` of the screen,
//    and eases back in as the subject nears; near the meadow's edges no further than leaves
//    `maxBackground` of the screen beside the ground;
//  - slides the view towards the pad the character stands near (or walks towards) until that pad is
//    whole on screen, and by the near edge away from the meadow's middle shows the character beside
//    the stick rather than backing over the edge;
//  - eases the camera to that place over `damping` seconds (put no damping on the VirtualCamera);
//  - then slides it, at once and only as far as needed, so the character's box stays below the top
//    strip (the HUD row and the gear), off the stick's area and on screen: past the meadow's edge
//    when the character walks its last metres.
// Put it beside the play camera's VirtualCamera, whose follow point stays where the view aims
// without a pad or an edge; a level template sets the subjects, the character and the pads with an
// override.
//
//   { "type": "PlayFraming", "character": { "ref": "#hero" }, "pads": [{ "ref": "#sell" }],
//     "subjects": [{ "object": { "ref": "#honey.pool" }, "halfExtents": [1.9, 0.2, 1.9] }] }
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class TypeRegistry;
class VirtualCamera;
}  // namespace Engine

namespace Brisklet::Game {

class PlayFraming final : public Engine::Behaviour {
public:
    /// A box kept below the strip: halfExtents around the object's origin in its local x and z,
    /// from its ground up to halfExtents.y * 2 high.
    struct Subject {
        Engine::Ref<Engine::Transform> object;
        Engine::Vector3 halfExtents{0.5f, 1.0f, 0.5f};
    };

    /// The camera's fixed rotation and lens (for the framing's helpers).
    struct View {
        Engine::Vector3 forward, right, up;
        float tanV = 0.0f, tanH = 0.0f;
        bool operator==(const View&) const = default;
    };

    std::vector<Subject> subjects;             ///< what backing away keeps below the strip
    Engine::Ref<Engine::Transform> character;  ///< kept clear of the HUD and the stick at every frame
    Engine::Vector3 characterHalfExtents{0.45f, 0.9f, 0.45f};  ///< the character's box, as a subject's
    std::vector<Engine::Ref<Engine::Transform>> pads;          ///< square pads shown whole when near
    float padHalfSize = 1.25f;                                 ///< half the side of a pad, metres
    float padReach = 3.0f;     ///< metres from a pad's edge within which it is shown whole
    float padApproach = 8.0f;  ///< metres from a pad's edge within which walking at it shows it
    float padResponse = 0.5f;  ///< seconds to ease about two thirds of the way to showing a pad, or back
    float topShare = 0.08f;    ///< height of the strip kept clear, a share of the screen's
    float edgeShare = 0.02f;   ///< share of the screen kept clear at its other edges
    Engine::Vector2 stickMin{0.3f,
                             0.72f};       ///< the stick's area: least x (from the left) and y (from the top)
    Engine::Vector2 stickMax{0.7f, 1.0f};  ///< the stick's area: largest x and y, shares of the screen
    float stickFade = 0.1f;                ///< screen share beside the stick over which its clearance fades
    float maxPullBack = 1.4f;              ///< most the follow offset is stretched
    float meadowHalfSize = 12.0f;          ///< half the side of the square ground around the origin, metres
    float maxBackground = 0.2f;            ///< most of the screen backing away may leave beside the ground
    float response = 0.35f;                ///< seconds to ease about two thirds of the way back in
    float damping = 0.12f;                 ///< seconds to close about two thirds of the gap to the aim

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// How far the offset is stretched now (1: the designed distance).
    float pullBack() const { return _pullBack; }

protected:
    void Awake() override;
    void OnEnable() override;
    /// Places the camera for the subjects' places this frame (before the cameras move).
    void Update() override;

private:
    View CurrentView() const;
    float Needed(const View& view, Engine::Vector3 followed) const;
    /// The pull-back, lowered as far as needed to keep within maxBackground.
    float WithinGround(const View& view, Engine::Vector3 followed, float pullBack) const;
    /// Share of the screen whose ray misses the ground with the camera pulled back so far.
    float BackgroundShare(Engine::Vector3 eye) const;
    /// The pad to show whole, or none.
    const Engine::Transform* PadInSight(Engine::Vector3 at, Engine::Vector3 walked) const;
    /// The eye moved as little as it takes along x and z to show the pad whole.
    Engine::Vector3 ShowingPad(const View& view, Engine::Vector3 eye, const Engine::Transform& pad) const;
    /// The eye moved as little as it takes along x and z to keep the character clear of the HUD.
    Engine::Vector3 ClearingCharacter(const View& view, Engine::Vector3 eye) const;
    /// The eye moved across so that, by the near edge and off the meadow's middle, the character shows
    /// beside the stick's columns rather than the view backing over the edge.
    Engine::Vector3 BesideStick(const View& view, Engine::Vector3 eye) const;
    /// The character's box corners, where it stands this frame.
    std::array<Engine::Vector3, 8> CharacterCorners() const;
    /// Refills the background's sample rays when the view's rotation, lens or aspect changed.
    void SampleRays(const View& view);

    static constexpr int RayColumns = 18, RayRows = 32;

    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Vector3 _baseOffset;
    Engine::Vector3 _eye;        // where the camera stood last frame
    Engine::Vector3 _padShift;   // how far the view is moved to show a pad, eased
    Engine::Vector3 _lastPlace;  // the character's place last frame, for its heading
    float _pullBack = 1.0f;
    bool _placed = false;
    // The background's sample rays for _raysView (none yet: no lens), and the character's corners this
    // frame: a frame's framing asks for both up to a dozen times.
    std::array<Engine::Vector3, RayColumns * RayRows> _rays{};
    View _raysView;
    std::array<Engine::Vector3, 8> _corners{};
};

}  // namespace Brisklet::Game
