/*
 * Builds the level start record on demand from a replaceable function, and registers its members.
 * SetCurrentLevelSource must run before CurrentLevel.
 */
#include "framework/events/LevelStartEvent.h"

#include "engine/content/TypeRegistry.h"
#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common {

namespace {
LevelStartEvent::CurrentLevelSource& Source() {
    // One pointer shared by the whole program, returned by reference so that SetCurrentLevelSource
    // can replace it.
    static LevelStartEvent::CurrentLevelSource source = nullptr;
    return source;
}
}  // namespace

LevelStartEvent LevelStartEvent::CurrentLevel() {
    if (!Source())
        throw Core::TavoroCommonException(
            "LevelStartEvent: CurrentLevel has no source! The level service locator installs it when it "
            "registers.");
    // The first call fetches the stored pointer, the second runs it.
    return Source()();
}

void LevelStartEvent::SetCurrentLevelSource(CurrentLevelSource source) {
    // Passing null removes the source, and CurrentLevel throws again.
    Source() = source;
}

void LevelStartEvent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<LevelStartEvent>("LevelStartEvent")
        .Property("CurrentLevel", &LevelStartEvent::CurrentLevel)
        .Field("LevelIndex", &LevelStartEvent::LevelIndex)
        .Field("VirtualIndex", &LevelStartEvent::VirtualIndex);
}

}  // namespace Brisklet::Tavoro::Common
