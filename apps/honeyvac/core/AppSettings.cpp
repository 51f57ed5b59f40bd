/*
 * Turns the program's arguments into an action plus the settings of a run, or into one error line.
 * Parse walks the arguments once, handling plain switches itself and passing each flag that
 * TakesValue knows, with its value, to ApplyValue. Rules that involve several flags are checked
 * after the loop, so the order of flags does not matter to them. Any failure returns through Fail,
 * which discards the settings gathered so far.
 */
#include "apps/honeyvac/core/AppSettings.h"

#include <string_view>

#include "apps/honeyvac/core/FrameRateProbe.h"
#include "apps/honeyvac/core/ParseNumber.h"

namespace HoneyVac {

namespace {

// What the flag accepts at all; the start checks then cap the window to what the renderer takes.
constexpr int MaxWindowFlagSide = 16384;

// Splits at the first x: "540x960" gives width 540 and height 960, while "540" has no x and fails.
// The outputs may already be written when a later check fails, which does no harm because Parse
// then drops the settings.
bool ParseWindow(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= MaxWindowFlagSide && height <= MaxWindowFlagSide;
}

// Applies one flag that takes a value; false when the value is malformed.
bool ApplyValue(std::string_view flag, std::string_view value, AppSettings& s) {
    // Parsed into a local first, so the optional is set only by a value that passed. Zero is
    // accepted here, while --levels and --balance below need at least 1.
    if (flag == "--frames") {
        int frames = 0;
        if (!ParseNumber(value, frames) || frames < 0) return false;
        s.frames = frames;
        return true;
    }
    if (flag == "--levels") {
        int levels = 0;
        if (!ParseNumber(value, levels) || levels < 1) return false;
        s.levels = levels;
        return true;
    }
    if (flag == "--balance") {
        int attempts = 0;
        if (!ParseNumber(value, attempts) || attempts < 1) return false;
        s.balance = attempts;
        return true;
    }
    if (flag == "--seed") return ParseNumber(value, s.seed);
    if (flag == "--window") return ParseWindow(value, s.windowWidth, s.windowHeight);
    if (flag == "--bot") {
        const auto skill = Brisklet::Game::Autoplay::BotSkillNamed(value);
        if (skill) s.bot = *skill;
        return skill.has_value();
    }
    if (flag == "--quality") {
        // An unknown tier name gives null, which in AppSettings would mean that no tier was
        // chosen, so it is reported as a bad value instead.
        s.quality = FrameRateProbe::Named(value);
        return s.quality != nullptr;
    }
    // Only the three path flags get this far. Empty is refused because an empty path already has a
    // meaning in the settings: the user's data folder, no screenshot, or no content found.
    if (value.empty()) return false;
    if (flag == "--prefs") s.prefsPath = value;
    if (flag == "--screenshot") s.screenshotPath = value;
    if (flag == "--assets") s.assetsPath = value;
    return true;
}

// Must list the same flags as ApplyValue. A flag added only here would have its value accepted and
// ignored; one added only there would be reported as unknown.
bool TakesValue(std::string_view flag) {
    for (std::string_view known : {"--frames", "--levels", "--balance", "--seed", "--window", "--bot",
                                   "--quality", "--prefs", "--screenshot", "--assets"})
        if (flag == known) return true;
    return false;
}

// Starts from a fresh CommandLine, so an error carries default settings. For --foo the message
// reads "honeyvac: unknown flag '--foo' (try --help)".
CommandLine Fail(std::string message) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.message = "honeyvac: " + std::move(message) + " (try --help)";
    return line;
}

}  // namespace

// --help and --version do not end the loop: the last of them wins, and a bad flag after them still
// gives Error.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.action = Action::Help;
        } else if (arg == "--version") {
            line.action = Action::Version;
        } else if (arg == "--headless") {
            line.settings.headless = true;
        } else if (arg == "--autoplay") {
            line.settings.autoplay = true;
        } else if (TakesValue(arg)) {
            if (i + 1 >= argc) return Fail("missing value after " + std::string(arg));
            // The next argument is taken as the value whatever it looks like, so "--prefs
            // --headless" names a preferences file called --headless. Advancing i keeps the loop
            // from reading it again as a flag.
            const std::string_view value = argv[++i];
            if (!ApplyValue(arg, value, line.settings))
                return Fail("bad value '" + std::string(value) + "' for " + std::string(arg));
        } else {
            return Fail("unknown flag '" + std::string(arg) + "'");
        }
    }
    // Checked after the loop so that --assets counts wherever it stands, and only for Run, so help
    // and version work without a content folder.
    if (line.action == Action::Run && line.settings.assetsPath.empty())
        return Fail("cannot find the game's content: expected it in " +
                    InstalledContentFolderRelativeToExecutable() +
                    " beside the executable; name it with --assets DIR or " + ContentFolderVariable);
    // This tests whether --balance was given, not its number, which ApplyValue has already held to
    // at least 1.
    if (line.action == Action::Run && line.settings.balance) {
        // A balance run plays whole levels headless: a frame limit or a picture would cut it short.
        if (line.settings.frames) return Fail("--balance plays whole levels and takes no --frames");
        if (!line.settings.screenshotPath.empty())
            return Fail("--balance runs headless and takes no --screenshot");
        // Set here so that --balance alone is enough and the rest of the program sees a headless
        // run.
        line.settings.headless = true;
    }
    return line;
}

// The defaults in this text are typed by hand: seed 1 and 540x960 repeat AppSettings, and 60
// frames repeats App::DefaultScreenshotFrames, so a change there needs one here too.
std::string CommandLine::Usage() {
    return "Usage: honeyvac [flags]\n"
           "  --help             print this help and exit\n"
           "  --version          print the version and exit\n"
           "  --headless         run without a window (same simulation, fixed frame time); the bot plays\n"
           "  --autoplay         the bot plays in the window too, through the same touch input\n"
           "  --levels N         stop after N levels have ended (headless default: 6)\n"
           "  --frames N         stop after N frames\n"
           "  --balance N        play every level N times from its start (headless) and print a table of\n"
           "                     win rate, median time to win, median coins and stings; --levels N then\n"
           "                     limits it to the first N levels\n"
           "  --seed N           seed of the random source (default 1)\n"
           "  --bot SKILL        how well the bot plays: expert (default) or casual (a first-time player)\n"
           "  --quality TIER     keep the draw quality high, medium or low (render scale and honey\n"
           "                     particles 100, 75 or 50%) instead of high, or in the browser the measured "
           "one\n"
           "  --prefs PATH       preferences file to use instead of the user's data folder\n"
           "  --screenshot FILE  render offscreen and write a PNG of the last frame (default 60 frames)\n"
           "  --window WxH       window and screenshot size (default 540x960, portrait; at most 4096 a "
           "side)\n"
           "  --assets DIR       content folder (default: $HONEY_ASSETS_DIR, else the installed content "
           "beside\n"
           "                     the executable, else for a build-folder run the source tree's assets/)\n"
           "Without a display the game says so and runs headless. Each level that ends prints a line:\n"
           "  level 3: won in 48.2 s, coins 120\n";
}

}  // namespace HoneyVac
