/*
 * Adds the pointer handlers and the demo controller to the given registry, with
 * SinglePointerInputHandler ahead of SinglePointerRunnerInputHandler, which inherits from it.
 */
#include "framework/input/InputTypes.h"

#include "framework/input/SinglePointerInputHandler.h"
#include "framework/input/SinglePointerRunnerInputHandler.h"
#include "framework/input/demo/RunnerController.h"

namespace Brisklet::Common::Input {

void RegisterInputTypes(Engine::TypeRegistry& registry) {
    SinglePointerInputHandler::RegisterType(registry);
    SinglePointerRunnerInputHandler::RegisterType(registry);
    Demo::Drag::RunnerController::RegisterType(registry);
}

}  // namespace Brisklet::Common::Input
