/*
 * Turns collection events into growth of one fill object. Both handlers reduce their event to a
 * step and hand it to Raise, which starts a tween from the current scale; they are subscribed just
 * while the component is enabled.
 */
#include "game/vacuum/HoneyBackPackController.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/VacuumTriggerBeeEvent.h"

namespace Brisklet::Game {

namespace {
constexpr float kHoneyStep = 0.04f;
constexpr float kFillTime = 1.0f;
}  // namespace

void HoneyBackPackController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<HoneyBackPackController>("HoneyBackPackController")
        .Inherit<Engine::Behaviour>()
        .Field("honeyParent", &HoneyBackPackController::honeyParent);
}

void HoneyBackPackController::OnEnable() {
    _subscriptions.Enable();
}

void HoneyBackPackController::OnDisable() {
    _subscriptions.Disable();
}

void HoneyBackPackController::OnCollectedHoney(Engine::Object*, const CollectedHoneyEvent&) {
    Raise(kHoneyStep);
}

void HoneyBackPackController::OnVacuumTriggerBee(Engine::Object*, const VacuumTriggerBeeEvent& e) {
    // Keeps the division below from dividing by zero; such a bee adds nothing.
    if (e.CollectedBeeAmount <= 0) return;
    // Whole-number division: a capacity of 100 and a bee of 30 give q = 3, so the step is 1/3.
    const int q = e.MaxCapacity / e.CollectedBeeAmount;
    // A bee worth more than the whole capacity (q = 0) fills the backpack.
    Raise(q > 0 ? 1.0f / static_cast<float>(q) : 1.0f);
}

void HoneyBackPackController::Raise(float step) {
    Engine::GameObject* fill = honeyParent.get();
    if (!fill) return;
    Engine::Transform& t = fill->transform();
    // The level lives in the transform alone, so a reset made elsewhere counts from the next step
    // on.
    const float level = t.localScale().y;
    if (level < 1.0f) Engine::TransformTweens::ScaleY(t, level + step, kFillTime);
}

}  // namespace Brisklet::Game
