#include "App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "apps/honeyvac/core/BalanceRun.h"
#include "apps/honeyvac/core/FrameRateProbe.h"
#include "apps/honeyvac/core/HeadlessGame.h"
#include "apps/honeyvac/core/LevelReport.h"
#include "apps/honeyvac/core/RunLimits.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Bitmap.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Window.h"
#include "engine/ui/Screen.h"
#include "game/autoplay/AutoplayBot.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/events/Subscriptions.h"
#include "game/audio/GameAudio.h"
#include "game/player/Player.h"
#endif

namespace HoneyVac {

namespace {

using namespace Engine;

#ifdef __EMSCRIPTEN__
// The page's console follows play and the tab, for a developer watching the game on a phone: a line
// when a tap starts a level and when the tab is hidden or shown, each with where the character stands.
// Made after the engine's visibility listener (PlatformEvents), so the hidden line reports the pause
// and the save that listener has just made.
class PageConsole {
public:
    explicit PageConsole(const LevelReport& report) : _report(report) {
        if (Brisklet::Tavoro::Common::EventBus::EventBusConfigModule::TryGetInstance())
            _subscriptions.Enable();
        emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
    }
    ~PageConsole() { _subscriptions.Disable(); }
    PageConsole(const PageConsole&) = delete;
    PageConsole& operator=(const PageConsole&) = delete;

private:
    static EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* console) {
        const char* time = Time::timeScale() == 0.0f ? "paused" : "running";
        if (event->hidden) {
            std::printf(
                "honeyvac: tab hidden: game time %s, preferences %s; character at %s after %.1f s of play\n",
                time, Preferences::SessionSaved() ? "saved" : "NOT saved", CharacterAt().c_str(),
                static_cast<PageConsole*>(console)->_report.PlaySeconds());
        } else {
            std::printf("honeyvac: tab shown: game time %s\n", time);
        }
        return EM_FALSE;
    }

    void OnLevelStart(Object*, const Brisklet::Tavoro::Common::LevelStartEvent& e) {
        std::printf("honeyvac: play started (level %d), character at %s\n", e.LevelIndex + 1,
                    CharacterAt().c_str());
    }

    static std::string CharacterAt() {
        std::vector<Brisklet::Game::Player*> players;
        GameObject::FindObjectsOfType(players);
        if (players.empty()) return "(none)";
        const Vector3 at = players.front()->transform().position();
        char text[64];
        std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
        return text;
    }

    const LevelReport& _report;
    Brisklet::Tavoro::Common::EventBus::Subscriptions<&PageConsole::OnLevelStart> _subscriptions{this};
};
#endif

// What the windowed loop owns; in the browser it outlives RunWindowed.
struct WindowedGame {
    WindowedGame(const AppSettings& appSettings, std::unique_ptr<Window> gameWindow)
        : settings(appSettings),
          window(std::move(gameWindow)),
          runtime(HeadlessGame::RuntimeSettingsFor(settings, false)),
          limits(settings),
          bot(settings.bot, settings.botIdlesInPlay) {}

    // One frame: false once the run's limits are reached.
    bool Step() {
        if (!limits.KeepRunning(frame, *report)) return false;
        ++frame;
        events.Pump();
        if (settings.autoplay) bot.Drive();
        const uint64_t now = SDL_GetPerformanceCounter();
        const auto seconds = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        runtime.Step(seconds);
        last = now;
#ifdef __EMSCRIPTEN__
        // A phone's browser may be slow: the game draws at the quality its first frames hold, unless the
        // page's query names one.
        if (!settings.quality && probe.AddFrame(seconds)) {
            const FrameRateProbe::Tier& tier = probe.Current();
            tier.Apply();
            std::printf(
                "quality: %s (render scale %.2f, honey particles %.2f%s) after a median frame of %.1f ms\n",
                tier.name, tier.renderScale, tier.particleShare, probe.Settled() ? "" : ", measuring",
                probe.LastMedianSeconds() * 1000.0f);
        }
#endif
        return true;
    }

    const AppSettings settings;
    std::unique_ptr<Window> window;
    Runtime runtime;
    PlatformEvents events;
    std::unique_ptr<LevelReport> report;  // made after boot, which starts the events it listens to
#ifdef __EMSCRIPTEN__
    std::unique_ptr<PageConsole> console;  // after boot too; `events` drops its tab listener with its own
#endif
    RunLimits limits;
    Brisklet::Game::Autoplay::AutoplayBot bot;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = 0;
    int frame = 0;
#ifdef __EMSCRIPTEN__
    FrameRateProbe probe;
#endif
};

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
           std::getenv("SDL_VIDEODRIVER") != nullptr;
#endif
}

}  // namespace

// The order of the tests sets the priority: balance beats everything, and a screenshot path beats
// headless, so --headless with --screenshot still renders the picture.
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
    auto window = Window::Create({.width = _settings.windowWidth, .height = _settings.windowHeight});
    if (!window) {
        std::puts("honeyvac: cannot open a window; running headless");
        // Its own guard catches and prints an error as the outer one would; shutting the sound down
        // twice is harmless.
        return HeadlessGame(_settings).Run();
    }
    auto game = std::make_shared<WindowedGame>(_settings, std::move(window));
    game->events.SetWindowSizes(game->window->Size(), game->window->DrawableSize());
    Screen::SetDpi(game->window->Dpi());
    if (!game->runtime.Service<FrameRenderer>().Attach(*game->window) ||
        !HeadlessGame::Boot(game->settings, game->runtime, true))
        return 1;
    game->report = std::make_unique<LevelReport>(stdout, game->settings.onLevelEnd);
#ifdef __EMSCRIPTEN__
    game->console = std::make_unique<PageConsole>(*game->report);
#endif
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // Without threads each sound would be made on its first use, in the middle of play (the music
    // loop alone holds a frame for about 100 ms, four times that on a slow phone): all are made
    // now, before the first frame.
    if (const auto* audio = Brisklet::Game::GameAudio::Instance()) audio->sounds().MakeAll();
#endif
    game->last = SDL_GetPerformanceCounter();
    MainLoop::Run([game] { return game->Step(); });
    return game->limits.ExitCode();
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
    Brisklet::Game::Autoplay::AutoplayBot bot(_settings.bot,
                                              _settings.botIdlesInPlay);  // so the shot shows play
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
