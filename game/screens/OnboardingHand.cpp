/*
 * Plays a looping drag hint until the stick is moved. Awake records the resting position, OnEnable
 * restarts the slide from it, and Update either ends the hint or computes the next position. The
 * stored flag decides on each enable whether the hand appears.
 */
#include "game/screens/OnboardingHand.h"

#include <cmath>
#include <numbers>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace Brisklet::Game {

const Tavoro::Common::PrefsUtils::PrefsEntryBool OnboardingHand::Done{"Onboarding.Done"};

void OnboardingHand::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<OnboardingHand>("OnboardingHand")
        .Inherit<Engine::Behaviour>()
        .Field("joystick", &OnboardingHand::joystick)
        .Field("hand", &OnboardingHand::hand)
        .Required()
        .Field("dragOffset", &OnboardingHand::dragOffset)
        .Field("period", &OnboardingHand::period)
        .Field("moveThreshold", &OnboardingHand::moveThreshold);
}

bool OnboardingHand::IsShowing() const {
    const Engine::RectTransform* shown = hand.get();
    return shown && shown->gameObject().activeInHierarchy();
}

void OnboardingHand::Awake() {
    // Taken once, before any slide moves the hand; read later, it could capture a position in
    // mid-slide.
    _rest = hand->anchoredPosition;
}

void OnboardingHand::OnEnable() {
    hand->anchoredPosition = _rest;
    hand->gameObject().SetActive(!Done.Value());
    _shownAt = Engine::Time::unscaledTime();
}

void OnboardingHand::Update() {
    if (!IsShowing()) return;
    if (joystick->Direction().Magnitude() >= moveThreshold) {
        Done.SetValue(true);
        hand->gameObject().SetActive(false);
        return;
    }
    const float elapsed = Engine::Time::unscaledTime() - _shownAt;
    // With a period of 1.6, 2.0 s elapsed gives phase 0.25, where the sine is 1 and the hand is a
    // full dragOffset out; phase 0.75 puts it as far on the other side. A period of zero or less
    // keeps it at rest.
    const float phase = period > 0.0f ? std::fmod(elapsed, period) / period : 0.0f;
    hand->anchoredPosition = _rest + dragOffset * std::sin(2.0f * std::numbers::pi_v<float> * phase);
}

}  // namespace Brisklet::Game
