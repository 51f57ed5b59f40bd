// The real game headless, played by the autoplay bot, in three figures:
//  - boot: from the start of the run to its first frame (start-up: content, modules, sound), and
//    to level 1's first frame (with the splash and the first load), with the longest frame of those
//    and of level 1's first second (whatever a level's start spreads over its first frames);
//  - play: a window of 20 s of game time inside level 1, from 5 s after its load (no load in it; it
//    ends early when the honey is gone, which wins the level):
//    the median, 99th-percentile and longest frame (bot and step), how many times faster than real
//    time that is, and the fluid's mean step time with its particle count;
//  - level change: the frames from level 1's end to level 2's first frame, with the longest one of
//    those and of level 2's first second.
// Then the peak memory of the process. Compare one core with two (the fluid's team follows the
// cores the process may use):
//   taskset -c 0 build/release/bench/game/bench_game
//   taskset -c 0,1 build/release/bench/game/bench_game
// With --extra-objects N, N empty objects join level 1's scene as it loads, so the window shows
// what a crowded scene costs the frame (nothing, when no per-frame code walks the scene).
// With --trace, every frame of the boot, the change and the levels' first seconds is printed.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "apps/honeyvac/core/HeadlessGame.h"
#include "bench/support/TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/fluid/FluidSolver.h"
#include "game/player/Player.h"

namespace {

constexpr float WindowStartSeconds = 5.0f;
constexpr float WindowSeconds = 20.0f;
constexpr int FramesPerSecond = 60;
// A level's first frames that count towards its load: its start may spread work over them.
constexpr int SettlingFrames = FramesPerSecond;

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

double Sum(const std::vector<double>& values) {
    double total = 0.0;
    for (double v : values) total += v;
    return total;
}

// The fluid's accumulated step time and step count, read at the window's ends.
struct FluidReading {
    double seconds = 0.0;
    int steps = 0;
    int particles = 0;
};

FluidReading ReadFluid() {
    auto* solver = Engine::GameObject::FindObjectOfType<Engine::FluidSolver>();
    if (!solver) return {};
    const Engine::Fluid::Solver& fluid = solver->Simulation();
    return {fluid.Times().Total(), fluid.Times().steps, fluid.ParticleCount()};
}

// Follows the run frame by frame: which level's player is alive and where the window stands.
struct Recorder {
    enum class Phase { Boot, Level1, Change, Settling, Done } phase = Phase::Boot;
    Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    double firstFrameMs = -1.0;
    double bootMs = 0.0;
    double longestBootFrameMs = 0.0;
    double longestSettlingMs[2] = {0.0, 0.0};  // level 1's and level 2's first second after its first frame
    int settlingLeft = 0;
    int extraObjects = 0;
    bool trace = false;
    int frame = 0;
    Engine::Ref<Brisklet::Game::Player> player;
    float loadedAt = 0.0f;
    std::vector<double> window;
    std::vector<double> change;
    FluidReading fluidStart, fluidEnd;
    bool honeyGone = false;

    void AfterFrame() {
        const Clock::time_point now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        const bool first = firstFrameMs < 0.0;  // its time is the start-up's
        if (first) firstFrameMs = std::chrono::duration<double, std::milli>(now - start).count();
        auto* current = Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>();
        ++frame;
        if (trace && (phase != Phase::Level1 || settlingLeft > 0))
            std::printf("frame %5d  %8.3f ms  %s\n", frame, ms, PhaseName());
        switch (phase) {
            case Phase::Boot:
                if (!first) longestBootFrameMs = std::max(longestBootFrameMs, ms);
                if (!current) return;
                bootMs = std::chrono::duration<double, std::milli>(now - start).count();
                for (int i = 0; i < extraObjects; ++i) Engine::GameObject::Create("Extra");
                player = current;
                loadedAt = Engine::Time::time();
                phase = Phase::Level1;
                settlingLeft = SettlingFrames;
                return;
            case Phase::Level1:
                if (settlingLeft > 0) {
                    --settlingLeft;
                    longestSettlingMs[0] = std::max(longestSettlingMs[0], ms);
                }
                if (current != player.get()) {  // level 1 ended: its player went
                    phase = Phase::Change;
                    change.push_back(ms);
                    return;
                }
                Window(ms);
                return;
            case Phase::Change:
                change.push_back(ms);
                if (current && current != player.get()) {
                    phase = Phase::Settling;
                    settlingLeft = SettlingFrames;
                }
                return;
            case Phase::Settling:
                longestSettlingMs[1] = std::max(longestSettlingMs[1], ms);
                if (--settlingLeft == 0) {
                    phase = Phase::Done;
                    Engine::Application::Quit();
                }
                return;
            case Phase::Done:
                return;
        }
    }

    const char* PhaseName() const {
        switch (phase) {
            case Phase::Boot:
                return "boot";
            case Phase::Level1:
                return "level 1";
            case Phase::Change:
                return "change";
            case Phase::Settling:
                return "level 2";
            case Phase::Done:
                return "done";
        }
        return "";
    }

    void Window(double ms) {
        const float inLevel = Engine::Time::time() - loadedAt;
        if (inLevel < WindowStartSeconds || inLevel >= WindowStartSeconds + WindowSeconds || honeyGone)
            return;
        const FluidReading fluid = ReadFluid();
        if (window.empty()) fluidStart = fluid;
        honeyGone = fluid.particles == 0;
        window.push_back(ms);
        fluidEnd = fluid;
    }
};

void PrintFluid(const FluidReading& from, const FluidReading& to) {
    const int steps = to.steps - from.steps;
    if (steps <= 0) return;
    std::printf("  fluid step mean     %.3f ms (%d particles at the start, %d at the end, %d steps)\n",
                (to.seconds - from.seconds) * 1000.0 / steps, from.particles, to.particles, steps);
}

}  // namespace

int main(int argc, char** argv) {
    const Bench::TempFolder data("honeyvac-bench-game");
    const std::filesystem::path& folder = data.Path();
    setenv("HONEY_DATA_DIR", folder.c_str(), 1);

    Recorder recorder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--extra-objects" && i + 1 < argc) recorder.extraObjects = std::atoi(argv[++i]);
        if (arg == "--trace") recorder.trace = true;
    }
    recorder.window.reserve(static_cast<size_t>(WindowSeconds * FramesPerSecond) + 16);
    recorder.change.reserve(1024);
    HoneyVac::AppSettings settings;
    settings.headless = true;
    settings.levels = 1000;  // the recorder ends the run
    settings.prefsPath = (folder / "prefs.json").string();
    settings.afterFrame = [&] { recorder.AfterFrame(); };
    std::freopen("/dev/null", "w", stderr);  // the game's log; the figures go to stdout
    const int exitCode = HoneyVac::HeadlessGame(settings).Run();
    const std::vector<double>& window = recorder.window;
    if (exitCode != 0 || window.empty() || recorder.change.empty() ||
        recorder.phase != Recorder::Phase::Done) {
        std::printf("bench_game: the game run failed (exit %d, %zu frames in the window)\n", exitCode,
                    window.size());
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double frameBudgetMs = 1000.0 / FramesPerSecond;
    std::printf("headless game with the autoplay, %zu frames at %d fps, %d extra objects\n", window.size(),
                FramesPerSecond, recorder.extraObjects);
    std::printf("boot to the first frame        %.1f ms\n", recorder.firstFrameMs);
    std::printf("boot to level 1's first frame  %.1f ms, longest frame %.3f ms\n", recorder.bootMs,
                recorder.longestBootFrameMs);
    std::printf("  level 1's first second: longest frame %.3f ms\n", recorder.longestSettlingMs[0]);
    std::printf("play: %.0f s of level 1 from %.0f s after its load\n",
                window.size() / double(FramesPerSecond), WindowStartSeconds);
    std::printf("  frame time median   %.3f ms\n", Percentile(window, 0.5));
    std::printf("  frame time p99      %.3f ms\n", Percentile(window, 0.99));
    std::printf("  frame time max      %.3f ms\n", Percentile(window, 1.0));
    std::printf("  faster than real    %.1fx (%.2f s of wall time)\n",
                frameBudgetMs * static_cast<double>(window.size()) / Sum(window), Sum(window) / 1000.0);
    PrintFluid(recorder.fluidStart, recorder.fluidEnd);
    std::printf("level 1 -> 2 change: %zu frames, %.1f ms in all, longest frame %.3f ms\n",
                recorder.change.size(), Sum(recorder.change), Percentile(recorder.change, 1.0));
    std::printf("  level 2's first second: longest frame %.3f ms\n", recorder.longestSettlingMs[1]);
    std::printf("peak memory          %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
