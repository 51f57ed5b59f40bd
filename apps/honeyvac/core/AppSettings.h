#pragma once
// The game executable's run settings and its command line.
//
//   HoneyVac::CommandLine line = HoneyVac::CommandLine::Parse(argc, argv);
//   if (line.action == HoneyVac::CommandLine::Action::Error) { std::cerr << line.message; return 2; }
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "apps/honeyvac/core/ContentFolder.h"
#include "apps/honeyvac/core/FrameRateProbe.h"
#include "apps/honeyvac/core/LevelOutcome.h"
#include "game/autoplay/BotSkill.h"

namespace HoneyVac {

/// How one run of the game goes.
struct AppSettings {
    bool headless = false;        ///< no window: the same simulation with a fixed frame time
    std::optional<int> frames;    ///< stop after this many frames (unset: until quit, or a default)
    std::optional<int> levels;    ///< stop after this many ended levels; with balance: the first N levels
    std::optional<int> balance;   ///< play every level this many times from its start and print a table
    bool autoplay = false;        ///< the bot plays through the input (always on headless)
    bool botIdlesInPlay = false;  ///< the bot taps through the screens but never steers (tests of losing)
    Brisklet::Game::Autoplay::BotSkill bot =
        Brisklet::Game::Autoplay::BotSkill::Expert;  ///< how well it plays
    /// The draw quality to keep; unset: high, or in the browser the one its first frames hold.
    const FrameRateProbe::Tier* quality = nullptr;
    std::function<void()> afterFrame;  ///< called after every frame's step, for embedding and tests
    std::function<void(const LevelOutcome&)> onLevelEnd;  ///< called as each level ends, after its line
    uint64_t seed = 1;                                    ///< seeds the engine's random source
    std::string prefsPath;       ///< preferences file instead of the user's data folder ("" keeps it)
    std::string screenshotPath;  ///< write a PNG of the last frame here, rendered offscreen
    int windowWidth = 540;       ///< window (and screenshot) width in points
    int windowHeight = 960;      ///< window (and screenshot) height in points: portrait 9:16
    std::string assetsPath = DefaultContentFolder();  ///< the content folder (build.json, scenes, ...)
};

/// The parsed command line: what to do, with which settings.
struct CommandLine {
    /// What the command line asks for.
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;  ///< run the game, print help or the version, or fail
    AppSettings settings;         ///< the settings of a run
    std::string message;          ///< the error line for Action::Error

    /// Parses argv (argv[0] is the program); unknown flags and bad values give Action::Error.
    static CommandLine Parse(int argc, const char* const* argv);
    /// The text --help prints.
    static std::string Usage();
};

}  // namespace HoneyVac
