/*
 * Turns each event received while the component is enabled into its own two-step tween on the
 * icon.
 */
#include "game/screens/ImageAnimation.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Brisklet::Game {

void ImageAnimation::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ImageAnimation>("ImageAnimation")
        .Inherit<Engine::Behaviour>()
        .Field("coinImage", &ImageAnimation::coinImage)
        .Required();
}

void ImageAnimation::OnEnable() {
    _subscriptions.Enable();
}

void ImageAnimation::OnDisable() {
    _subscriptions.Disable();
}

void ImageAnimation::OnUIAnimation(Engine::Object*, const UIAnimationEvent&) {
    Engine::Transform& icon = coinImage->transform();
    // Join starts the first scaling at once and Append queues the second behind it, 0.6 s in all.
    // Both targets are fixed sizes, so overlapping pulses don't add up.
    Engine::Tweens::MakeSequence()
        .Join(Engine::TransformTweens::Scale(icon, 0.7f, 0.3f))
        .Append(Engine::TransformTweens::Scale(icon, 0.6f, 0.3f));
}

}  // namespace Brisklet::Game
