/*
 * Runs the game without a window, with the bot playing. Run wraps everything in Guarded, which
 * routes the log, catches errors and settles the exit code; inside it, Boot prepares the prefs,
 * content and start-up hooks, and Loop then steps the game by a fixed time until the limits say
 * stop. Loop needs a Boot that returned true.
 */
#include "apps/honeyvac/core/HeadlessGame.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "apps/common/ContentTypes.h"
#include "apps/honeyvac/core/BuildVersion.h"
#include "apps/honeyvac/core/LevelReport.h"
#include "apps/honeyvac/core/LogRouting.h"
#include "apps/honeyvac/core/ProductIdentity.h"
#include "apps/honeyvac/core/RunLimits.h"
#include "apps/honeyvac/core/TitleScene.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/UserFolders.h"
#include "engine/prefs/Preferences.h"
#include "framework/debug/DebugMenuStartup.h"
#include "framework/modules/Bootstrapper.h"
#include "game/audio/GameAudio.h"
#include "game/autoplay/AutoplayBot.h"
#include "sdk/MarrowbeamSDKWrapper.h"

namespace HoneyVac {

namespace {

namespace Modules = Brisklet::Tavoro::Common::ModuleManagement;

constexpr float DefaultFrameTime = 1.0f / 60.0f;
constexpr int ProgressEveryFrames = 120;

}  // namespace

HeadlessGame::HeadlessGame(AppSettings settings) : _settings(std::move(settings)) {
    _settings.headless = true;
    _settings.autoplay = true;  // nobody else is there to play
}

// The runtime lives inside the guarded function, so errors from its construction are caught too
// and it is destroyed before the audio shuts down.
int HeadlessGame::Run() {
    return Guarded([this] {
        Engine::Runtime runtime(RuntimeSettingsFor(_settings, true));
        return Boot(_settings, runtime, false) ? Loop(_settings, runtime) : 1;
    });
}

int HeadlessGame::Guarded(const std::function<int()>& run) {
    NameTheProduct();  // the log's folder is the product's
    const LogRouting log(Engine::Application::isDevelopmentBuild(), Engine::UserFolders::DataFolder());
    // Stays 1 when run throws, so an error never passes for success.
    int exitCode = 1;
    try {
        exitCode = run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "honeyvac: stopped by an error: %s\n", e.what());
    }
    Brisklet::Game::GameAudio::Shutdown();
    return WithPrefsStatus(exitCode);
}

// A refused prefs path outranks any other code. Otherwise a failure keeps its own code, and only a
// run that would return 0 is turned into ExitNotSaved when its progress was not saved.
int HeadlessGame::WithPrefsStatus(int exitCode) {
    if (Engine::Preferences::PathRefused()) return ExitPrefsRefused;
    if (exitCode != 0 || Engine::Preferences::SessionSaved()) return exitCode;
    std::fprintf(stderr, "honeyvac: the progress of this session was not saved (see above)\n");
    return ExitNotSaved;
}

Engine::RuntimeSettings HeadlessGame::RuntimeSettingsFor(const AppSettings& settings, bool headless) {
    return {.frameTime = DefaultFrameTime, .seed = settings.seed, .headless = headless};
}

// A target of 30 gives 1/30 s; zero or less means no target and gives the default.
float HeadlessGame::FrameTime() {
    const int fps = Engine::Application::targetFrameRate();
    return fps > 0 ? 1.0f / static_cast<float>(fps) : DefaultFrameTime;
}

// The order of the steps matters: the prefs path comes before all that reads prefs, and the hooks
// and the quality before Start. False means the game must not be looped.
bool HeadlessGame::Boot(const AppSettings& settings, Engine::Runtime& runtime, bool openSound) {
    NameTheProduct();
    Engine::Application::SetVersion(BuildVersion());
    RegisterAllContentTypes();
    if (!settings.prefsPath.empty()) Engine::Preferences::SetFilePath(settings.prefsPath);
    if (Engine::Preferences::PathRefused()) return false;  // the store said why
    // After the prefs file is chosen: the sound settings are read from it.
    // Without a sound card nothing renders the mixer: the sounds need not be made.
    Brisklet::Game::GameAudio::Boot({.openDevice = openSound, .synthesise = openSound});
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    // Content errors are only reported; start-up goes on with what could be opened.
    if (!assets.Open(settings.assetsPath))
        std::fprintf(stderr, "honeyvac: the content in %s has errors (see above)\n",
                     settings.assetsPath.c_str());
    // Installed even without a registry, so that its start-up error says what is missing.
    Modules::Bootstrapper::Install();
    Brisklet::SDK::Marrowbeam::MarrowbeamSDKWrapper::InstallStartupHook();
    Brisklet::Tavoro::Common::InstallDebugMenuTrigger();
    // Before the first level loads: its honey is made at the quality's particle share.
    if (settings.quality) settings.quality->Apply();
    try {
        runtime.Start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "honeyvac: start-up failed: %s\n", e.what());
        return false;
    }
    if (Engine::SceneManager::sceneCountInBuildSettings() == 0) {
        std::printf("honeyvac: no scene in %s/build.json; showing the title scene\n",
                    settings.assetsPath.c_str());
        BuildTitleScene();
    }
    return true;
}

int HeadlessGame::Loop(const AppSettings& settings, Engine::Runtime& runtime) {
    // Read after Boot, so a target rate set during start-up counts.
    const float frameTime = FrameTime();
    LevelReport report(stdout, settings.onLevelEnd);
    RunLimits limits(settings);
    Brisklet::Game::Autoplay::AutoplayBot bot(settings.bot, settings.botIdlesInPlay);
    int frame = 0;
    // The limits are asked before each frame, so at the end frame equals the number of frames
    // played.
    for (; limits.KeepRunning(frame, report); ++frame) {
        // The bot acts before the step, so its input is there for the same frame.
        bot.Drive();
        // Always the same time step, whatever the real time a frame took, so a slow machine does
        // not change the game's time.
        runtime.Step(frameTime);
        if (settings.afterFrame) settings.afterFrame();
        // Only with a frame limit, which the message prints: after frames 120, 240 and so on.
        if (settings.frames && (frame + 1) % ProgressEveryFrames == 0)
            std::printf("honeyvac: frame %d of %d, %.1f s of game time\n", frame + 1, *settings.frames,
                        Engine::Time::time());
    }
    std::printf("honeyvac: headless run done after %d frames, %d levels ended (%d won)\n", frame,
                report.EndedLevels(), report.WonLevels());
    return limits.ExitCode();
}

}  // namespace HoneyVac
