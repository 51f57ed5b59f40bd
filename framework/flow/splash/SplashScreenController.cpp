/*
 * Plays the splash sequence as one coroutine started from Start. RunSequence alternates between
 * announcing a stage and waiting, either for a fade or for a point in real time, and ends by
 * choosing the next scene. Settings are read from the config module at each step rather than
 * stored in the controller. Log lines about the scene choice share one prefix built by LoadLine.
 */
#include "framework/flow/splash/SplashScreenController.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/events/EventBus.h"
#include "framework/events/SplashScreenLifetimeEvent.h"

namespace Brisklet::Tavoro::Common::SplashScreen {

namespace {

using Stage = SplashScreenLifetimeStage;
constexpr const char* ControllerName = "SplashScreenController";

std::string LoadLine(SplashSceneLoadBehaviour behaviour) {
    return std::string(ControllerName) + ": SceneLoadBehaviour is " + ToString(behaviour) + ".";
}

void LogLoad(SplashSceneLoadBehaviour behaviour, const std::string& path) {
    Engine::Log::Info(LoadLine(behaviour) + " Will load scene at " + path + ".");
}

}  // namespace

void SplashScreenController::Start() {
    StartRoutine(RunSequence());
}

Engine::Routine SplashScreenController::RunSequence() {
    HandleLifetimeStage(Stage::BeforeFadeIn);
    // The logo is made transparent after the BeforeFadeIn listeners and templates have run, so an
    // alpha they set is overwritten and the fade starts from 0.
    if (Engine::CanvasGroup* group = logo.get())
        group->alpha = 0.0f;
    else
        Engine::Log::Warning(std::string(ControllerName) + " on '" + gameObject().name() +
                             "': logo is not set; the stages follow without fades.");
    co_await FadeLogo(1.0f, Config().FadeInDuration(), Config().FadeInEase());
    // The deadline is taken before the AfterFadeIn stage is handled, so time spent in its
    // listeners and templates counts towards the wait. If the fade ends at 10.0 s with a wait of 2
    // s, the sequence moves on once the clock passes 12.0 s.
    const float moveOn = Engine::Time::realtimeSinceStartup() + Config().WaitDuration();
    HandleLifetimeStage(Stage::AfterFadeIn);
    co_await Engine::WaitUntil{[moveOn] { return Engine::Time::realtimeSinceStartup() > moveOn; }};
    HandleLifetimeStage(Stage::BeforeFadeOut);
    co_await FadeLogo(0.0f, Config().FadeOutDuration(), Config().FadeOutEase());
    HandleLifetimeStage(Stage::AfterFadeOut);
    LoadNextScene();
}

// The logo is looked up again for each fade, so one that is gone by the fade-out simply skips that
// fade. Awaiting the tween here is what holds RunSequence back until the alpha has arrived.
Engine::Routine SplashScreenController::FadeLogo(float alpha, float duration, Engine::Ease ease) {
    Engine::CanvasGroup* group = logo.get();
    if (!group) co_return;
    co_await Engine::Tweens::WaitForCompletion(
        Engine::CanvasGroupTweens::Fade(*group, alpha, duration).SetEase(ease));
}

// Listeners are told first, so they cannot find this stage's templates in the scene yet. An
// unknown stage would throw only after the event was sent.
void SplashScreenController::HandleLifetimeStage(SplashScreenLifetimeStage lifetimeStage) {
    EventBus::EventBus<Events::SplashScreenLifetimeEvent>::Emit(
        this, Events::SplashScreenLifetimeEvent(lifetimeStage));
    for (const Engine::Ref<Engine::Prefab>& prefab : Config().GetPrefabsToInstantiate(lifetimeStage))
        Engine::Instantiate(prefab);
}

// Each case logs its choice before loading, so the log names the target even if the load then
// fails. Disabled returns without loading, which leaves the splash scene open.
void SplashScreenController::LoadNextScene() const {
    const SplashSceneLoadBehaviour behaviour = Config().SceneLoadBehaviour();
    switch (behaviour) {
        case SplashSceneLoadBehaviour::Disabled:
            Engine::Log::Info(LoadLine(behaviour) + " Will not perform any scene load operations.");
            return;
        case SplashSceneLoadBehaviour::SceneWithBuildIndexOne:
            LogLoad(behaviour, Engine::SceneManager::GetScenePathByBuildIndex(1));
            // By index, so that a build list without a second scene is reported as such.
            Engine::SceneManager::LoadScene(1);
            return;
        case SplashSceneLoadBehaviour::CustomScene:
            LogLoad(behaviour, Config().SceneToLoad().path);
            Engine::SceneManager::LoadScene(Config().SceneToLoad().path);
            return;
    }
    // A stored number outside the enum, such as 3, matches no case and ends here instead of
    // silently loading nothing.
    throw Core::TavoroCommonException::FromArgumentOutOfRange("SceneLoadBehaviour",
                                                              static_cast<int>(behaviour));
}

void SplashScreenController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SplashScreenController>(ControllerName)
        .Inherit<Engine::Behaviour>()
        .Field("logo", &SplashScreenController::logo);
}

}  // namespace Brisklet::Tavoro::Common::SplashScreen
