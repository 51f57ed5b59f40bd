#pragma once
// The coin icon's pulse: every UIAnimationEvent (a collected dollar reached the money marker) scales
// coinImage up to 0.7 in 0.3 s, then to 0.6 in 0.3 s. Pulses close together each start their own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/events/Subscriptions.h"
#include "game/events/UIAnimationEvent.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class ImageAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> coinImage;  ///< the coin icon that pulses (designer-set)

    /// Registers the component and coinImage with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUIAnimation(Engine::Object* sender, const UIAnimationEvent& e);
    Tavoro::Common::EventBus::Subscriptions<&ImageAnimation::OnUIAnimation> _subscriptions{this};
};

}  // namespace Brisklet::Game
