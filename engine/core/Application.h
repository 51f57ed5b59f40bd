#pragma once
// Facts about the running application and its two start-up hooks.
//
// Start-up hooks are registered explicitly by each layer's install call (a
// static initialiser in a static library would be dropped by the linker) and
// run by the runtime: before the first scene loads, and after it has loaded.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Platform identifiers; ToString gives each its name.
enum class RuntimePlatform {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
    WebGLPlayer,
};

const char* ToString(RuntimePlatform platform);

enum class StartupMoment { BeforeFirstSceneLoad, AfterFirstSceneLoad };

class Application {
public:
    /// Whether this run stands in for an editor session (a run setting, off by default).
    static bool isEditor();
    static void SetIsEditor(bool editor);
    /// Development build: on in the dev preset, off in the release preset.
    static constexpr bool isDevelopmentBuild() { return HONEY_DEVELOPMENT_BUILD != 0; }
    /// The platform the game runs on (the host's player platform unless set).
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    /// Frames per second the windowed loop aims for; -1 means as fast as the display allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// The game's version as its build names it ("0.0.0" until the application sets it).
    static std::string_view version();
    static void SetVersion(std::string version);
    /// The product's name: its window's caption and the name of its user folders ("Game" until the
    /// application names it).
    static const std::string& productName();
    /// Prefix of the product's environment overrides: "HONEY" reads HONEY_DATA_DIR, HONEY_PREFS_FILE
    /// ("" until set: no override is read).
    static const std::string& environmentPrefix();
    /// Names the product; the application does so before anything looks for the user's folders.
    /// ResetForTests keeps it.
    static void SetProduct(std::string name, std::string environmentPrefix);

    /// Registers a hook for a start-up moment; hooks of one moment run in registration order.
    static void AddStartupHook(StartupMoment moment, std::function<void()> hook);
    /// Runs every hook of a moment (the runtime calls this).
    static void RunStartupHooks(StartupMoment moment);
    /// Forgets every hook and restores the defaults (tests start from a clean state).
    static void ResetForTests();

    /// Asks the main loop to stop after the current frame.
    static void Quit();
    static bool quitRequested();
};

}  // namespace Engine
