/*
 * Builds the current level's record through one shared function pointer, which must be set before
 * CurrentLevel is called.
 */
#include "framework/events/LevelStartEvent.h"

#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common {

namespace {
LevelStartEvent::CurrentLevelSource& Source() {
    // Initialized on first use, so installing a source does not depend on static initialization
    // order across files.
    static LevelStartEvent::CurrentLevelSource source = nullptr;
    return source;
}
}  // namespace

LevelStartEvent LevelStartEvent::CurrentLevel() {
    if (!Source())
        throw Core::TavoroCommonException(
            "LevelStartEvent: CurrentLevel has no source! The level service locator installs it when it "
            "registers.");
    return Source()();
}

void LevelStartEvent::SetCurrentLevelSource(CurrentLevelSource source) {
    // Replaces any earlier source; nullptr makes CurrentLevel throw again.
    Source() = source;
}

}  // namespace Brisklet::Tavoro::Common
