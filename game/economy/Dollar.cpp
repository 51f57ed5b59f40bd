/*
 * Pays for one pickup and then animates it away. The payout event goes out at the moment of
 * contact, ahead of the flight; the object is destroyed and the icon event sent only when the
 * tween completes.
 */
#include "game/economy/Dollar.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "framework/events/EventBus.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/UIAnimationEvent.h"

namespace Brisklet::Game {

namespace {
constexpr float FlightSeconds = 1.0f;
}

void Dollar::GetCollisionMoney(Engine::Transform* moneyAnimationTransform) {
    namespace Bus = Tavoro::Common::EventBus;
    if (_collected) return;
    // Set before the event goes out, so that a second call made during or after it pays nothing.
    _collected = true;
    Bus::EventBus<DollarCollectedEvent>::Emit(this, DollarCollectedEvent(dollarPrice));
    // The flight belongs to the tween: a body left to physics would be knocked off the marker's path.
    if (auto* body = GetComponent<Engine::Rigidbody>()) body->SetIsKinematic(true);
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    transform().SetParent(moneyAnimationTransform, true);
    // Local zero is the marker itself, so the dollar still lands on it if the marker moves during
    // the flight.
    Engine::TransformTweens::LocalMove(transform(), Engine::Vector3::Zero(), FlightSeconds)
        .OnComplete([self = Engine::Ref<Dollar>(this)] {
            Dollar* dollar = self.get();
            if (!dollar) return;
            Destroy(&dollar->gameObject());
            Bus::EventBus<UIAnimationEvent>::Emit(dollar, UIAnimationEvent());
        });
}

void Dollar::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Dollar>("Dollar").Inherit<Engine::Behaviour>().Field("dollarPrice",
                                                                            &Dollar::dollarPrice);
}

}  // namespace Brisklet::Game
