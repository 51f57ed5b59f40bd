/*
 * Makes the pointer handlers and the demo runner known to the registry, base handler first, so the
 * derived one can name it as its parent.
 */
#include "framework/input/InputTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/input/SinglePointerRunnerInputHandler.h"
#include "framework/input/demo/RunnerController.h"

namespace Brisklet::Common::Input {

void RegisterInputTypes(Engine::TypeRegistry& registry) {
    using Demo::Drag::RunnerController;
    registry.Component<SinglePointerInputHandler>("SinglePointerInputHandler").Inherit<Engine::Behaviour>();
    registry.Component<SinglePointerRunnerInputHandler>("SinglePointerRunnerInputHandler")
        .Inherit<SinglePointerInputHandler>();
    // The first field links the runner to its handler and the other three are its tuning values;
    // all are bound by pointer to member, so they must stay accessible from here.
    registry.Component<RunnerController>("RunnerController")
        .Inherit<Engine::Behaviour>()
        .Field("singlePointerRunnerInputHandler", &RunnerController::singlePointerRunnerInputHandler)
        .Field("inputSensitivity", &RunnerController::inputSensitivity)
        .Field("lerpSpeed", &RunnerController::lerpSpeed)
        .Field("platformLimits", &RunnerController::platformLimits);
}

}  // namespace Brisklet::Common::Input
