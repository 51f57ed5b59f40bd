#pragma once
// The game executable: boots the engine and the framework, opens the first scene of the build list
// (or the title scene when there is none) and runs the windowed loop, the headless loop or one
// offscreen screenshot. Without a display it says so on one line and runs headless, where the
// autoplay bot plays (in the window too with --autoplay) and each level that ends prints a line.
//
//   HoneyVac::App app(settings);
//   return app.Run();            // the process exit code
#include <string>

#include "AppSettings.h"

namespace Engine {
class Runtime;
}

namespace HoneyVac {
class LevelReport;
}

namespace HoneyVac {

class App {
public:
    /// Headless runs without --frames or --levels stop after this many levels have ended.
    static constexpr int DefaultHeadlessLevels = 6;
    /// A run stops with an error when no level ends in this many seconds of game time (a stuck bot).
    static constexpr float MaxSecondsWithoutALevelEnd = 600.0f;
    /// Screenshots without --frames are taken after this many frames.
    static constexpr int DefaultScreenshotFrames = 60;

    explicit App(AppSettings settings) : _settings(std::move(settings)) {}

    /// Runs the game as the settings say; 0 on success, 1 when it cannot start, write its screenshot,
    /// or an error stops it (the error is printed), or the bot gets stuck.
    int Run();

private:
    int RunAsSet();
    bool Boot(Engine::Runtime& runtime);
    int RunHeadless(Engine::Runtime& runtime);
    /// Whether the loop goes on after this many frames; prints why when it stops on a stuck level.
    bool KeepRunning(int frame, const LevelReport& report, float& lastEndAt, int& lastEnded,
                     int& exitCode) const;
    int RunWindowed();
    int RunScreenshot();
    /// The real frame time the headless loop steps by (from Application::targetFrameRate).
    static float HeadlessFrameTime();

    AppSettings _settings;
};

}  // namespace HoneyVac
