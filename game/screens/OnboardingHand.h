#pragma once
// Shows a first-time player the drag gesture on the joystick: while the stick reads no deflection of
// moveThreshold or more, `hand` slides from where it rests towards dragOffset, back and to the other
// side, once every `period` seconds of unscaled time. The first such move stores "Onboarding.Done"
// and hides the hand; once that key is stored the hand never shows again, in this run or later ones.
// Put it inside the stick, with the hand's images off as raycast targets so presses reach the stick.
//
//   { "type": "OnboardingHand", "joystick": {"ref": "#stick/Joystick"},
//     "hand": {"ref": "#hand/RectTransform"} }
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/prefs/PrefsEntryBool.h"

namespace Engine {
class Joystick;
class RectTransform;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class OnboardingHand final : public Engine::Behaviour {
public:
    /// Set once the player has moved with the stick ("Onboarding.Done").
    static const Tavoro::Common::PrefsUtils::PrefsEntryBool Done;

    Engine::Ref<Engine::Joystick> joystick;    ///< the stick whose first move ends the hint (designer-set)
    Engine::Ref<Engine::RectTransform> hand;   ///< the animated hand, shown until then (designer-set)
    Engine::Vector2 dragOffset{120.0f, 0.0f};  ///< the farthest the hand slides from its rest, canvas units
    float period = 1.6f;                       ///< seconds of one slide out, across and back
    float moveThreshold = 0.2f;                ///< the stick deflection (0..1) that counts as a move

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// True while the hand is up: from enable until the first move, never once Done is stored.
    bool IsShowing() const;

protected:
    void Awake() override;
    void OnEnable() override;
    /// Ends the hint on the first move, else places the hand on its slide.
    void Update() override;

private:
    Engine::Vector2 _rest;  // the hand's anchored position in content
    float _shownAt = 0.0f;  // unscaled time the slide began
};

}  // namespace Brisklet::Game
