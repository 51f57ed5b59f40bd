/*
 * Decides whether a touched piece can be eaten and, if so, runs its last second. GetFoodTrigger
 * announces the piece's price, size and capacity, moves it under the player's food point and
 * starts PlayFoodAnimation. The end of the flight destroys the object, and this component with it.
 */
#include "game/hazards/Food.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventBus.h"
#include "game/events/EatenFoodEvent.h"
#include "game/events/SellCanvasOpenedEvent.h"

namespace Brisklet::Game {

namespace Bus = Tavoro::Common::EventBus;

namespace {
constexpr float kFlightSeconds = 1.0f;
constexpr float kJumpPower = 1.0f;
constexpr int kJumpCount = 1;
}  // namespace

void Food::GetFoodTrigger(Engine::Transform* playerFoodTransform, float playerFoodMaxAmount,
                          int playerCapacityMaxAmount, int collectedFood, int) {
    if (_isTrigger && size <= playerFoodMaxAmount && collectedFood < playerCapacityMaxAmount &&
        capacity < playerCapacityMaxAmount) {
        Bus::EventBus<EatenFoodEvent>::Emit(this, EatenFoodEvent(price, size, capacity));
        // Reparented before the flight starts, because the jump's local target of zero is the new
        // parent's origin.
        transform().SetParent(playerFoodTransform, true);
        PlayFoodAnimation();
        _isTrigger = false;
    }
    // collectedFood is the load before this bite, so the bite that fills the player does not open
    // the panel: at 9 of 10 a piece of 1 is eaten, and the next touch, at 10, opens it.
    if (collectedFood >= playerCapacityMaxAmount)
        Bus::EventBus<SellCanvasOpenedEvent>::Emit(this, SellCanvasOpenedEvent{});
}

void Food::PlayFoodAnimation() {
    Engine::Transform& own = transform();
    Engine::Ref<Engine::GameObject> food = &gameObject();
    Engine::Sequence flight = Engine::Tweens::MakeSequence();
    flight
        .Append(Engine::TransformTweens::LocalJump(own, Engine::Vector3::Zero(), kJumpPower, kJumpCount,
                                                   kFlightSeconds))
        .Join(Engine::TransformTweens::Scale(own, 0.0f, kFlightSeconds));
    flight.SetTarget(&own);
    // Holds a Ref, so a piece destroyed during the flight is skipped.
    flight.OnComplete([food] {
        if (Engine::GameObject* eaten = food.get()) Engine::Object::Destroy(eaten);
    });
}

void Food::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Food>("Food")
        .Field("price", &Food::price)
        .Field("size", &Food::size)
        .Field("capacity", &Food::capacity)
        .Method("PlayFoodAnimation", &Food::PlayFoodAnimation);
}

}  // namespace Brisklet::Game
