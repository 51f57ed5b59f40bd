/*
 * Hands routines to a host component; both surrogate variants fetch their singleton and go through
 * StartRoutineIn, so they differ only in the host, whose lifetime bounds the routine's.
 */
#include "framework/modules/RoutineStarters.h"

#include "framework/modules/GlobalBehaviourSurrogate.h"
#include "framework/modules/SceneBehaviourSurrogate.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

Engine::RoutineHandle StartRoutineIn(Engine::Routine routine, Engine::Behaviour& host) {
    // The routine is moved along rather than copied at each step.
    return host.StartRoutine(std::move(routine));
}

Engine::RoutineHandle StartRoutineInGlobalSurrogate(Engine::Routine routine) {
    return StartRoutineIn(std::move(routine), *GlobalBehaviourSurrogate::Instance());
}

Engine::RoutineHandle StartRoutineInSceneSurrogate(Engine::Routine routine) {
    return StartRoutineIn(std::move(routine), *SceneBehaviourSurrogate::Instance());
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
