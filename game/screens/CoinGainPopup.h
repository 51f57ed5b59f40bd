#pragma once
// A "+N" near the coin label for collected dollars (DollarCollectedEvent). It shows `popupText` with
// N, rising `rise` canvas units over `duration` seconds of unscaled time and fading out over the
// second half (with the label's backing Image, if its object has one), then hides it. Dollars
// collected while it is up add to N and start its rise again, so a sale's burst of dollars reads as
// one growing amount. Put it on an object that stays active (the HUD) with the label as a child; the
// label is hidden until the first dollar.
//
//   { "type": "CoinGainPopup", "popupText": {"ref": "#coinGain/TextLabel"}, "rise": 70, "duration": 1.1 }
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Image;
class RectTransform;
class TextLabel;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

struct DollarCollectedEvent;

class CoinGainPopup final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> popupText;  ///< the "+N" label, a child (designer-set)
    float duration = 1.0f;                     ///< seconds the popup is up after the latest dollar
    float rise = 80.0f;                        ///< how far it rises in that time, canvas units

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The amount shown; 0 while the popup is hidden.
    int ShownAmount() const { return _amount; }

protected:
    void Awake() override;
    void OnEnable() override;
    /// Also hides the popup, so it never comes back half-faded.
    void OnDisable() override;
    /// Moves and fades the popup; hides it when its time is up.
    void Update() override;

private:
    void OnDollarCollected(Engine::Object* sender, const DollarCollectedEvent& e);
    void Fade(float alpha);  // the content colours with their alpha times alpha
    void Hide();

    Engine::Ref<Engine::RectTransform> _rect;  // the label's rect, when it has one
    Engine::Vector2 _rest;                     // its anchored position in content
    Engine::Color _color;                      // its colour in content
    Engine::Ref<Engine::Image> _backing;       // an Image beside the label, faded with it
    Engine::Color _backingColor;               // that image's colour in content
    int _amount = 0;
    float _shownAt = 0.0f;  // unscaled time of the latest dollar
    Tavoro::Common::EventBus::Subscriptions<&CoinGainPopup::OnDollarCollected> _subscriptions{this};
};

}  // namespace Brisklet::Game
