#include "App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "apps/honeyvac/core/BalanceRun.h"
#include "apps/honeyvac/core/HeadlessGame.h"
#include "apps/honeyvac/core/LevelReport.h"
#include "apps/honeyvac/core/RunLimits.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Bitmap.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"
#include "game/autoplay/AutoplayBot.h"

namespace HoneyVac {

namespace {

using namespace Engine;

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

int App::Run() {
    if (_settings.balance) return BalanceRun(_settings).Run();
    if (_settings.screenshotPath.empty() && !_settings.headless && !HasDisplay()) {
        std::puts("honeyvac: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless");
        _settings.headless = true;
    }
    if (_settings.screenshotPath.empty() && _settings.headless) return HeadlessGame(_settings).Run();
    return HeadlessGame::Guarded(
        [this] { return _settings.screenshotPath.empty() ? RunWindowed() : RunScreenshot(); });
}

int App::RunWindowed() {
    auto window = Window::Create(
        {.title = "HoneyVac", .width = _settings.windowWidth, .height = _settings.windowHeight});
    if (!window) {
        std::puts("honeyvac: cannot open a window; running headless");
        // Its own guard catches and prints an error as the outer one would; shutting the sound down
        // twice is harmless.
        return HeadlessGame(_settings).Run();
    }
    Runtime runtime(HeadlessGame::RuntimeSettingsFor(_settings, false));
    PlatformEvents events;
    events.SetWindowSizes(window->Size(), window->DrawableSize());
    Screen::SetDpi(window->Dpi());
    if (!runtime.Service<FrameRenderer>().Attach(*window) || !HeadlessGame::Boot(_settings, runtime, true))
        return 1;
    LevelReport report(stdout, _settings.onLevelEnd);
    RunLimits limits(_settings);
    Brisklet::Game::Autoplay::AutoplayBot bot(_settings.bot, _settings.botIdlesInPlay);
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    for (int frame = 0; limits.KeepRunning(frame, report); ++frame) {
        events.Pump();
        if (_settings.autoplay) bot.Drive();
        const uint64_t now = SDL_GetPerformanceCounter();
        runtime.Step(static_cast<float>(static_cast<double>(now - last) / ticksPerSecond));
        last = now;
        if (const int fps = Application::targetFrameRate(); fps > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            const double left = 1.0 / fps - spent;
            if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    return limits.ExitCode();
}

int App::RunScreenshot() {
    auto context = OffscreenContext::Create(_settings.windowWidth, _settings.windowHeight);
    if (!context) {
        std::fprintf(stderr, "honeyvac: no offscreen OpenGL context for the screenshot\n");
        return 1;
    }
    Screen::SetSize(_settings.windowWidth, _settings.windowHeight);
    Runtime runtime(HeadlessGame::RuntimeSettingsFor(_settings, true));
    if (!HeadlessGame::Boot(_settings, runtime, false)) return 1;
    const int frames = std::max(1, _settings.frames.value_or(DefaultScreenshotFrames));
    const float frameTime = HeadlessGame::FrameTime();
    Brisklet::Game::Autoplay::AutoplayBot bot(_settings.bot, _settings.botIdlesInPlay);  // so the shot shows play
    for (int frame = 1; frame < frames; ++frame) {
        bot.Drive();
        runtime.Step(frameTime);
    }
    FrameRenderer& renderer = runtime.Service<FrameRenderer>();
    if (!renderer.Attach(*context)) return 1;
    bot.Drive();
    runtime.Step(frameTime);  // the last frame is drawn
    Bitmap shot;
    renderer.Frame()->ReadPixels(shot);
    if (!shot.WritePng(_settings.screenshotPath)) return 1;
    std::printf("honeyvac: wrote %s (%dx%d) after %d frames\n", _settings.screenshotPath.c_str(),
                shot.Width(), shot.Height(), frames);
    return 0;
}

}  // namespace HoneyVac
