/*
 * Runs one hint for the pad chosen in content. The sell hint is raised by the full event, while
 * the upgrade hint is raised by polling the shop in Update. Both go through Show, which checks the
 * stored flag and switches the objects, and Place then positions them each frame. The matching
 * area event stores the flag and hides the hint.
 */
#include "game/screens/PadHint.h"

#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "game/screens/GameCanvas.h"

namespace Brisklet::Game {

namespace {
constexpr float MarkerHeight = 2.2f;  // metres over the pad
constexpr float BobHeight = 0.35f;
constexpr float BobPerSecond = 1.5f;
}  // namespace

const Tavoro::Common::PrefsUtils::PrefsEntryBool PadHint::SellLearnt{"Onboarding.SellPad"};
const Tavoro::Common::PrefsUtils::PrefsEntryBool PadHint::UpgradeLearnt{"Onboarding.UpgradePad"};

void PadHint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Enum<Pad>("PadHintPad", {{"Sell", Pad::Sell}, {"Upgrade", Pad::Upgrade}});
    registry.Component<PadHint>("PadHint")
        .Field("pad", &PadHint::pad)
        .Field("character", &PadHint::character)
        .Field("arrow", &PadHint::arrow)
        .Field("marker", &PadHint::marker)
        .Field("arrowDistance", &PadHint::arrowDistance);
}

const Tavoro::Common::PrefsUtils::PrefsEntryBool& PadHint::Learnt() const {
    return pad == Pad::Sell ? SellLearnt : UpgradeLearnt;
}

void PadHint::OnEnable() {
    _subscriptions.Enable();
    // Clears a hint left from an earlier enable and hides the arrow and marker if content has them
    // active.
    Show(false);
}

void PadHint::OnDisable() {
    _subscriptions.Disable();
}

void PadHint::Show(bool shown) {
    // The one gate for both pads: once the flag is stored, a request to show acts as a request to
    // hide, so callers such as OnFull need not check it.
    _showing = shown && !Learnt().Value();
    if (Engine::GameObject* a = arrow.get()) a->SetActive(_showing);
    if (Engine::GameObject* m = marker.get()) m->SetActive(_showing);
    if (_showing) Place();
}

void PadHint::Update() {
    // The cheap checks come first, so the shop is asked only while an upgrade hint is still due.
    if (pad == Pad::Upgrade && !_showing && !Learnt().Value()) {
        const GameCanvas* shop = Tavoro::Common::Menu<GameCanvas>::Instance();
        if (shop && shop->CanBuyAnything()) Show(true);
    }
    if (_showing) Place();
}

void PadHint::Place() {
    // The target is the parent's position, read anew on each call; without a parent the hint marks
    // its own position.
    const Engine::Transform* pads = transform().parent();
    const Engine::Vector3 target = pads ? pads->position() : transform().position();
    if (Engine::GameObject* m = marker.get()) {
        // One and a half swings a second, between 1.85 and 2.55 above the pad. Unscaled time keeps
        // it moving while the game is paused.
        const float bob =
            BobHeight * std::sin(Engine::Time::unscaledTime() * BobPerSecond * 2.0f * Engine::Scalar::PI);
        m->transform().SetPosition({target.x, target.y + MarkerHeight + bob, target.z});
    }
    const Engine::Transform* walker = character.get();
    Engine::GameObject* a = arrow.get();
    if (!walker || !a) return;
    Engine::Vector3 to = target - walker->position();
    // Drops the height difference so that the distance and heading are measured on the ground and
    // the arrow stays level.
    to.y = 0.0f;
    // With arrowDistance at 1.6, the arrow shows only beyond 2.4, which leaves more than 0.8
    // between it and the pad.
    const float distance = to.Magnitude();
    // Right by the pad the arrow would spin on the spot: the marker alone shows the way then.
    a->SetActive(distance > arrowDistance * 1.5f);
    // At almost no distance there is no heading to normalise, and the division below would blow
    // up.
    if (distance <= 1e-3f) return;
    const Engine::Vector3 heading = to * (1.0f / distance);
    a->transform().SetPosition(walker->position() + heading * arrowDistance +
                               Engine::Vector3(0.0f, 0.05f, 0.0f));
    a->transform().SetRotation(Engine::Quaternion::LookRotation(heading));
}

void PadHint::OnFull(Engine::Object*, const FullEvent&) {
    if (pad == Pad::Sell && !_showing) Show(true);
}

void PadHint::OnSellArea(Engine::Object*, const SellAreaTriggeredEvent&) {
    // Stepping onto the pad before its hint has appeared teaches nothing, so the flag stays unset
    // and the hint can still come.
    if (pad != Pad::Sell || !_showing) return;
    SellLearnt.SetValue(true);
    Show(false);
}

void PadHint::OnUpgradeArea(Engine::Object*, const UpgradeAreaTriggeredEvent&) {
    if (pad != Pad::Upgrade || !_showing) return;
    UpgradeLearnt.SetValue(true);
    Show(false);
}

}  // namespace Brisklet::Game
