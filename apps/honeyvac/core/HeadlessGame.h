#pragma once
// The game without a window: boots the engine and the framework over the content, opens the first
// scene of the build list (or the title scene when there is none) and steps it with a fixed frame
// time while the autoplay bot plays; each level that ends prints a line. It draws nothing and needs
// no renderer, so sanitizer builds and the soak run it; the windowed app boots through it too.
//
//   HoneyVac::AppSettings settings;
//   settings.levels = 6;
//   return HoneyVac::HeadlessGame(settings).Run();   // the process exit code
#include <functional>

#include "apps/honeyvac/core/AppSettings.h"
#include "engine/core/Runtime.h"

namespace HoneyVac {

class HeadlessGame {
public:
    explicit HeadlessGame(AppSettings settings);

    /// Exit status when the preferences path is no regular file (the game does not start).
    static constexpr int ExitPrefsRefused = 2;
    /// Exit status of a run that went well but whose progress was not saved.
    static constexpr int ExitNotSaved = 3;

    /// Boots and plays until the settings' limits; 0 on success, 1 when it cannot start, an error
    /// stops it (the error is printed) or the bot gets stuck; see also the two statuses above.
    int Run();

    /// Registers the content types, applies the prefs path, boots the sound (its device closed when
    /// openSound is false), opens the content, installs the module bootstrap and starts the runtime.
    static bool Boot(const AppSettings& settings, Engine::Runtime& runtime, bool openSound);
    /// The runtime's settings for a run of these settings.
    static Engine::RuntimeSettings RuntimeSettingsFor(const AppSettings& settings, bool headless);
    /// The frame time a headless loop steps by (from Application::targetFrameRate).
    static float FrameTime();
    /// Runs run, prints an exception that stops it, and shuts the sound down; run's exit code (or 1)
    /// through WithPrefsStatus.
    static int Guarded(const std::function<int()>& run);
    /// ExitPrefsRefused when the prefs path was refused; ExitNotSaved (said on stderr) for a run that
    /// ended with 0 but did not save everything; otherwise exitCode.
    static int WithPrefsStatus(int exitCode);
    /// The headless loop on a booted runtime, with the bot and the level report.
    static int Loop(const AppSettings& settings, Engine::Runtime& runtime);

private:
    AppSettings _settings;
};

}  // namespace HoneyVac
