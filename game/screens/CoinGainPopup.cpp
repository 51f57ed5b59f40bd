/*
 * Sums collected dollars into one running amount and animates a label from it. The amount doubles
 * as the on/off state: the event handler makes it positive, Update animates only while it is
 * nonzero, and Hide clears it. Awake captures the content position and colours, and each later
 * frame is computed from those rather than from the frame before.
 */
#include "game/screens/CoinGainPopup.h"

#include <algorithm>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/events/DollarCollectedEvent.h"

namespace Brisklet::Game {

void CoinGainPopup::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CoinGainPopup>("CoinGainPopup")
        .Inherit<Engine::Behaviour>()
        .Field("popupText", &CoinGainPopup::popupText)
        .Required()
        .Field("duration", &CoinGainPopup::duration)
        .Field("rise", &CoinGainPopup::rise);
}

void CoinGainPopup::Awake() {
    _rect = popupText->GetComponent<Engine::RectTransform>();
    if (const Engine::RectTransform* rect = _rect.get()) _rest = rect->anchoredPosition;
    _color = popupText->color;
    _backing = popupText->GetComponent<Engine::Image>();
    if (const Engine::Image* backing = _backing.get()) _backingColor = backing->color;
    // Hiding writes the captured position and colours back, so it has to follow the captures
    // above.
    Hide();
}

void CoinGainPopup::OnEnable() {
    _subscriptions.Enable();
}

void CoinGainPopup::OnDisable() {
    _subscriptions.Disable();
    Hide();
}

void CoinGainPopup::OnDollarCollected(Engine::Object*, const DollarCollectedEvent& e) {
    if (e.DollarPrice <= 0) return;  // nothing gained, nothing to show
    _amount += e.DollarPrice;
    _shownAt = Engine::Time::unscaledTime();
    popupText->text = "+" + std::to_string(_amount);
    popupText->gameObject().SetActive(true);
    // Applies the pose for t = 0 now, so that a restarted popup does not keep its faded, raised
    // pose until the next frame.
    Update();
}

void CoinGainPopup::Update() {
    if (_amount == 0) return;
    // A duration of 0 or less gives t = 1, which hides the popup at once and avoids the division.
    const float t = duration > 0.0f ? (Engine::Time::unscaledTime() - _shownAt) / duration : 1.0f;
    if (t >= 1.0f) {
        Hide();
        return;
    }
    if (Engine::RectTransform* rect = _rect.get())
        rect->anchoredPosition = {_rest.x, _rest.y + rise * t * (2.0f - t)};  // eases out
    // Alpha stays 1 up to t = 0.5 and then falls linearly: t = 0.75 gives 0.5.
    Fade(std::min(1.0f, 2.0f * (1.0f - t)));
}

void CoinGainPopup::Fade(float alpha) {
    popupText->color = {_color.r, _color.g, _color.b, _color.a * alpha};
    if (Engine::Image* backing = _backing.get())
        backing->color = {_backingColor.r, _backingColor.g, _backingColor.b, _backingColor.a * alpha};
}

void CoinGainPopup::Hide() {
    _amount = 0;
    if (Engine::TextLabel* label = popupText.get()) {
        Fade(1.0f);
        label->gameObject().SetActive(false);
    }
    if (Engine::RectTransform* rect = _rect.get()) rect->anchoredPosition = _rest;
}

}  // namespace Brisklet::Game
