#pragma once
// The splash scene's component: fades its logo in, holds it, fades it out and opens the
// next scene, announcing each of the four stages on the bus and instantiating the
// templates the SplashScreenConfigModule lists for that stage.
//
//   { "type": "SplashScreenController", "logo": { "ref": "#logo/CanvasGroup" } }
//
// With the module's defaults: BeforeFadeIn at the first frame, AfterFadeIn about 0.5 s
// later, BeforeFadeOut 2 s of real time after that, AfterFadeOut and the load of the
// scene at build index 1 about 3 s after the start. A stage's listeners run before
// that stage's templates exist. Without a logo it warns and the stages follow with no
// fades. The sequence ends with the scene; nothing calls in.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/SplashScreenLifetimeStage.h"
#include "framework/flow/splash/SplashScreenConfigModule.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::SplashScreen {

class SplashScreenController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CanvasGroup> logo;  ///< the canvas group whose alpha is faded

    /// The registered SplashScreenConfigModule; throws its no-instance exception when none is.
    static const SplashScreenConfigModule& Config() { return SplashScreenConfigModule::Instance(); }

    /// Starts the splash sequence.
    void Start() override;

    /// Describes the component (logo) to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine RunSequence();
    /// Tweens the logo's alpha from where it is to alpha and waits for the end; no wait without a logo.
    Engine::Routine FadeLogo(float alpha, float duration, Engine::Ease ease);
    void HandleLifetimeStage(SplashScreenLifetimeStage lifetimeStage);
    void LoadNextScene() const;
};

}  // namespace Brisklet::Tavoro::Common::SplashScreen
