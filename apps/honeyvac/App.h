#pragma once
// The game executable: boots the engine and the framework, opens the first scene of the build list
// (or the title scene when there is none) and runs the windowed loop, the headless game, a balance
// run or one offscreen screenshot. Without a display it says so on one line and runs headless, where
// the autoplay bot plays (in the window too with --autoplay) and each level that ends prints a line.
//
//   HoneyVac::App app(settings);
//   return app.Run();            // the process exit code
#include <utility>

#include "apps/honeyvac/core/AppSettings.h"

namespace HoneyVac {

class App {
public:
    /// Screenshots without --frames are taken after this many frames.
    static constexpr int DefaultScreenshotFrames = 60;

    explicit App(AppSettings settings) : _settings(std::move(settings)) {}

    /// Runs the game as the settings say; 0 on success, 1 when it cannot start, write its screenshot,
    /// or an error stops it (the error is printed), or the bot gets stuck, or an attempt of a balance
    /// run fails.
    int Run();

private:
    int RunWindowed();
    int RunScreenshot();

    AppSettings _settings;
};

}  // namespace HoneyVac
