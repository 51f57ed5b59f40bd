#pragma once
// When a game loop stops: on a quit request, after the settings' frames or levels, or with an error
// when the bot has not ended a level for a long time (it is stuck). Shared by every loop of the app.
//
//   RunLimits limits(settings);
//   for (int frame = 0; limits.KeepRunning(frame, report); ++frame) { bot.Drive(); runtime.Step(dt); }
//   return limits.ExitCode();
#include "apps/honeyvac/core/AppSettings.h"

namespace HoneyVac {

class LevelReport;

class RunLimits {
public:
    /// Headless runs without --frames or --levels stop after this many levels have ended.
    static constexpr int DefaultHeadlessLevels = 6;
    /// A run stops with an error when no level ends in this many seconds of game time (a stuck bot).
    static constexpr float MaxSecondsWithoutALevelEnd = 600.0f;

    /// Starts the stuck-bot clock at the current game time.
    explicit RunLimits(const AppSettings& settings);

    /// Whether the loop goes on after this many frames; prints why when it stops on a stuck bot.
    bool KeepRunning(int frame, const LevelReport& report);
    /// 0, or 1 once the run stopped on a stuck bot.
    int ExitCode() const { return _exitCode; }

private:
    const AppSettings& _settings;
    float _lastEndAt;
    int _lastEnded = 0;
    int _exitCode = 0;
};

}  // namespace HoneyVac
