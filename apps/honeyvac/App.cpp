#include "App.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "LevelReport.h"
#include "TitleScene.h"
#include "apps/common/ContentTypes.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/graphics/Bitmap.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"
#include "framework/debug/DebugMenuStartup.h"
#include "framework/modules/Bootstrapper.h"
#include "framework/modules/ModuleRegistry.h"
#include "game/audio/GameAudio.h"
#include "game/autoplay/AutoplayBot.h"
#include "sdk/MarrowbeamSDKWrapper.h"

namespace HoneyVac {

namespace {

using namespace Engine;
namespace Modules = Brisklet::Tavoro::Common::ModuleManagement;

constexpr float DefaultFrameTime = 1.0f / 60.0f;
constexpr int ProgressEveryFrames = 120;

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
}

RuntimeSettings RuntimeSettingsFor(const AppSettings& settings, bool headless) {
    return {.frameTime = DefaultFrameTime, .seed = settings.seed, .headless = headless};
}

}  // namespace

float App::HeadlessFrameTime() {
    const int fps = Application::targetFrameRate();
    return fps > 0 ? 1.0f / static_cast<float>(fps) : DefaultFrameTime;
}

int App::Run() {
    int exitCode = 1;
    try {
        exitCode = RunAsSet();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "honeyvac: stopped by an error: %s\n", e.what());
    }
    Brisklet::Game::GameAudio::Shutdown();
    return exitCode;
}

int App::RunAsSet() {
    if (!_settings.screenshotPath.empty()) return RunScreenshot();
    if (!_settings.headless && !HasDisplay()) {
        std::puts("honeyvac: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless");
        _settings.headless = true;
    }
    if (!_settings.headless) return RunWindowed();
    _settings.autoplay = true;  // nobody else is there to play
    Runtime runtime(RuntimeSettingsFor(_settings, true));
    return Boot(runtime) ? RunHeadless(runtime) : 1;
}

bool App::Boot(Runtime& runtime) {
    RegisterAllContentTypes();
    if (!_settings.prefsPath.empty()) PlayerPrefs::SetFilePath(_settings.prefsPath);
    // After the prefs file is chosen: the sound settings are read from it. Headless and offscreen
    // runs keep the device closed, so a machine without a sound card prints nothing about it.
    Brisklet::Game::GameAudio::Boot({.openDevice = !_settings.headless && _settings.screenshotPath.empty()});
    AssetDatabase& assets = AssetDatabase::Global();
    if (!assets.Open(_settings.assetsPath))
        std::fprintf(stderr, "honeyvac: the content in %s has errors (see above)\n",
                     _settings.assetsPath.c_str());
    if (!assets.LoadAll<Modules::ModuleRegistry>("ModuleRegistry").empty()) Modules::Bootstrapper::Install();
    Brisklet::SDK::Marrowbeam::MarrowbeamSDKWrapper::InstallStartupHook();
    Brisklet::Tavoro::Common::InstallDebugMenuTrigger();
    try {
        runtime.Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "honeyvac: start-up failed: %s\n", e.what());
        return false;
    }
    if (SceneManager::sceneCountInBuildSettings() == 0) {
        std::printf("honeyvac: no scene in %s/build.json; showing the title scene\n",
                    _settings.assetsPath.c_str());
        BuildTitleScene();
    }
    return true;
}

bool App::KeepRunning(int frame, const LevelReport& report, float& lastEndAt, int& lastEnded,
                      int& exitCode) const {
    if (Application::quitRequested()) return false;
    if (_settings.frames && frame >= *_settings.frames) return false;
    const int levels =
        _settings.levels.value_or(_settings.headless && !_settings.frames ? DefaultHeadlessLevels : 0);
    if (levels > 0 && report.EndedLevels() >= levels) return false;
    if (report.EndedLevels() != lastEnded) {
        lastEnded = report.EndedLevels();
        lastEndAt = Time::time();
    }
    if (_settings.autoplay && Time::time() - lastEndAt > MaxSecondsWithoutALevelEnd) {
        std::fprintf(stderr, "honeyvac: no level ended in %.0f s of game time; stopping\n",
                     MaxSecondsWithoutALevelEnd);
        exitCode = 1;
        return false;
    }
    return true;
}

int App::RunHeadless(Runtime& runtime) {
    const float frameTime = HeadlessFrameTime();
    LevelReport report;
    Brisklet::Game::Autoplay::AutoplayBot bot(_settings.botIdlesInPlay);
    float lastEndAt = Time::time();
    int lastEnded = 0;
    int exitCode = 0;
    int frame = 0;
    for (; KeepRunning(frame, report, lastEndAt, lastEnded, exitCode); ++frame) {
        bot.Drive();
        runtime.Step(frameTime);
        if (_settings.afterFrame) _settings.afterFrame();
        if (_settings.frames && (frame + 1) % ProgressEveryFrames == 0)
            std::printf("honeyvac: frame %d of %d, %.1f s of game time\n", frame + 1, *_settings.frames,
                        Time::time());
    }
    std::printf("honeyvac: headless run done after %d frames, %d levels ended (%d won)\n", frame,
                report.EndedLevels(), report.WonLevels());
    return exitCode;
}

int App::RunWindowed() {
    auto window = Window::Create(
        {.title = "HoneyVac", .width = _settings.windowWidth, .height = _settings.windowHeight});
    if (!window) {
        std::puts("honeyvac: cannot open a window; running headless");
        _settings.headless = true;
        _settings.autoplay = true;
        Runtime runtime(RuntimeSettingsFor(_settings, true));
        return Boot(runtime) ? RunHeadless(runtime) : 1;
    }
    Runtime runtime(RuntimeSettingsFor(_settings, false));
    PlatformEvents events;
    events.SetWindowSizes(window->Size(), window->DrawableSize());
    Screen::SetDpi(window->Dpi());
    if (!runtime.Service<FrameRenderer>().Attach(*window) || !Boot(runtime)) return 1;
    LevelReport report;
    Brisklet::Game::Autoplay::AutoplayBot bot(_settings.botIdlesInPlay);
    float lastEndAt = Time::time();
    int lastEnded = 0;
    int exitCode = 0;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    for (int frame = 0; KeepRunning(frame, report, lastEndAt, lastEnded, exitCode); ++frame) {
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
    return exitCode;
}

int App::RunScreenshot() {
    auto context = OffscreenContext::Create(_settings.windowWidth, _settings.windowHeight);
    if (!context) {
        std::fprintf(stderr, "honeyvac: no offscreen OpenGL context for the screenshot\n");
        return 1;
    }
    Screen::SetSize(_settings.windowWidth, _settings.windowHeight);
    Runtime runtime(RuntimeSettingsFor(_settings, true));
    if (!Boot(runtime)) return 1;
    const int frames = std::max(1, _settings.frames.value_or(DefaultScreenshotFrames));
    const float frameTime = HeadlessFrameTime();
    Brisklet::Game::Autoplay::AutoplayBot bot(_settings.botIdlesInPlay);  // so the shot shows play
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
