#pragma once
// The game executable: boots the engine and the framework, opens the first scene of the build list
// (or the title scene when there is none) and runs the windowed loop, the headless loop or one
// offscreen screenshot. Without a display it says so on one line and runs headless.
//
//   HoneyVac::App app(settings);
//   return app.Run();            // the process exit code
#include <string>

#include "AppSettings.h"

namespace Engine {
class Runtime;
}

namespace HoneyVac {

class App {
public:
    /// Headless runs without --frames stop after this many frames.
    static constexpr int DefaultHeadlessFrames = 600;
    /// Screenshots without --frames are taken after this many frames.
    static constexpr int DefaultScreenshotFrames = 60;

    explicit App(AppSettings settings) : _settings(std::move(settings)) {}

    /// Runs the game as the settings say; 0 on success, 1 when it cannot start or write its screenshot.
    int Run();

private:
    bool Boot(Engine::Runtime& runtime);
    int RunHeadless(Engine::Runtime& runtime);
    int RunWindowed();
    int RunScreenshot();
    /// The real frame time the headless loop steps by (from Application::targetFrameRate).
    static float HeadlessFrameTime();

    AppSettings _settings;
};

}  // namespace HoneyVac
