/*
 * Keeps the player's health in the fill amount of a UI image. A sting event lowers the fill, shows
 * the bar and sets coolingDown; Update then raises the fill until it is full, hides the bar and
 * clears the flag. The death test comes after the refill in the same Update.
 */
#include "game/hazards/HealthBarController.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/events/EventBus.h"
#include "game/events/DieStateEvent.h"

namespace Brisklet::Game {

namespace Bus = Tavoro::Common::EventBus;

namespace {
constexpr float kStingCost = 0.5f;
constexpr float kDeadFill = 0.02f;
}  // namespace

void HealthBarController::OnEnable() {
    _subscriptions.Enable();
}

void HealthBarController::OnDisable() {
    _subscriptions.Disable();
}

void HealthBarController::Update() {
    Engine::Image* bar = cooldown.get();
    if (!isActive || !bar) return;
    // With waitTime 30 the fill gains 1/30 per second, so one sting's 0.5 is back after 15 s.
    if (bar->fillAmount() <= 1.0f && coolingDown)
        bar->SetFillAmount(bar->fillAmount() + (1.0f / waitTime) * Engine::Time::deltaTime());
    // The test is exact, so it needs a fill that stops at 1.0.
    if (bar->fillAmount() == 1.0f && coolingDown) {
        coolingDown = false;
        ShowBar(false);
    }
    // 0.02 is 0.6 s of refill at waitTime 30: from a full bar, a second sting within about 0.6 s
    // of the first is fatal.
    if (bar->fillAmount() <= kDeadFill) {
        isActive = false;
        Bus::EventBus<DieStateEvent>::Emit(this, DieStateEvent{});
    }
}

void HealthBarController::OnPlayerTriggerBee(Engine::Object*, const PlayerTriggerBeeEvent&) {
    ShowBar(true);
    if (Engine::Image* bar = cooldown.get()) bar->SetFillAmount(bar->fillAmount() - kStingCost);
    coolingDown = true;
}

void HealthBarController::ShowBar(bool shown) const {
    if (Engine::GameObject* container = cooldownBar.get()) container->SetActive(shown);
}

void HealthBarController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<HealthBarController>("HealthBarController")
        .Field("cooldown", &HealthBarController::cooldown)
        .Field("cooldownBar", &HealthBarController::cooldownBar)
        .Field("waitTime", &HealthBarController::waitTime)
        .Field("coolingDown", &HealthBarController::coolingDown)
        .Field("isActive", &HealthBarController::isActive);
}

}  // namespace Brisklet::Game
