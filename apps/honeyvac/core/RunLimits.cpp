/*
 * Decides before each frame whether a loop goes on, checking the quit request, the frame limit,
 * the level limit and the stuck-bot clock in that order. Only the last sets the exit code to 1.
 */
#include "apps/honeyvac/core/RunLimits.h"

#include <cstdio>

#include "apps/honeyvac/core/LevelReport.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace HoneyVac {

// Keeps a reference to settings, which must outlive this object.
RunLimits::RunLimits(const AppSettings& settings) : _settings(settings), _lastEndAt(Engine::Time::time()) {}

bool RunLimits::KeepRunning(int frame, const LevelReport& report) {
    if (Engine::Application::quitRequested()) return false;
    if (_settings.frames && frame >= *_settings.frames) return false;
    // A level limit of 0 means none: it applies to windowed runs and to runs with only a frame
    // limit.
    const int levels =
        _settings.levels.value_or(_settings.headless && !_settings.frames ? DefaultHeadlessLevels : 0);
    if (levels > 0 && report.EndedLevels() >= levels) return false;
    // A newly ended level restarts the stuck-bot clock.
    if (report.EndedLevels() != _lastEnded) {
        _lastEnded = report.EndedLevels();
        _lastEndAt = Engine::Time::time();
    }
    if (_settings.autoplay && Engine::Time::time() - _lastEndAt > MaxSecondsWithoutALevelEnd) {
        std::fprintf(stderr, "honeyvac: no level ended in %.0f s of game time; stopping\n",
                     MaxSecondsWithoutALevelEnd);
        _exitCode = 1;
        return false;
    }
    return true;
}

}  // namespace HoneyVac
