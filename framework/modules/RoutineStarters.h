#pragma once
// Starting routines on a host component, or on one of the surrogate hosts.
//
//   Extensions::StartRoutineInGlobalSurrogate(LoadLevel(index));   // survives scene changes
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// Starts routine on host and returns its handle.
Engine::RoutineHandle StartRoutineIn(Engine::Routine routine, Engine::Behaviour& host);
/// Starts routine on the GlobalBehaviourSurrogate (made on first use, kept across scene loads).
Engine::RoutineHandle StartRoutineInGlobalSurrogate(Engine::Routine routine);
/// Starts routine on the SceneBehaviourSurrogate of the loaded scenes (made on first use).
Engine::RoutineHandle StartRoutineInSceneSurrogate(Engine::Routine routine);

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
