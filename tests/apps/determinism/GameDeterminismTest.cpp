// The whole game is deterministic: headless runs with the same seed, the bot playing, give the same
// state hash (GameStateHash) at every second of game time, from the splash through two level changes,
// and the fluid's thread count changes nothing, at full quality and at the lowest (half the honey
// particles). Each run plays in a child process of its own
// (a fresh runtime, data folder and preferences), all side by side.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "apps/honeyvac/core/AppSettings.h"
#include "apps/honeyvac/core/GameStateHash.h"
#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/fluid/FluidSolver.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/Subscriptions.h"

namespace HoneyVac {
namespace {

using Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent;

// Game seconds each run plays: the expert bot wins levels 1 and 2 (about 30 and 23 s) and starts level 3.
constexpr int Seconds = 75;

// Keeps every fluid of the scene on a fixed number of threads, set again as each level loads (the
// content asks for its own count) and checked after every frame.
class FluidThreads {
public:
    explicit FluidThreads(int threads) : _threads(threads) { _subscriptions.Enable(); }
    ~FluidThreads() { _subscriptions.Disable(); }
    FluidThreads(const FluidThreads&) = delete;
    FluidThreads& operator=(const FluidThreads&) = delete;

    void Apply() {
        _solvers.clear();
        Engine::GameObject::FindObjectsOfType(_solvers);
        for (Engine::FluidSolver* solver : _solvers)
            if (solver->Simulation().ThreadCount() != _threads) solver->Simulation().SetThreadCount(_threads);
    }

private:
    void OnLoad(Engine::Object*, const LevelLoadCompletedEvent&) { Apply(); }

    int _threads;
    std::vector<Engine::FluidSolver*> _solvers;
    Brisklet::Tavoro::Common::EventBus::Subscriptions<&FluidThreads::OnLoad> _subscriptions{this};
};

struct GameRun {
    int fluidThreads = 1;
    const FrameRateProbe::Tier* quality = nullptr;  ///< unset: high
    std::filesystem::path folder;
    pid_t pid = -1;
    int pipe = -1;
    std::vector<uint64_t> hashes;  ///< one per second of game time
    int status = 0;
};

[[noreturn]] void PlayInChild(const GameRun& run, int hashPipe) {
    std::FILE* log = std::freopen((run.folder / "log.txt").c_str(), "w", stdout);
    if (log) dup2(fileno(stdout), STDERR_FILENO);
    setenv("HONEY_DATA_DIR", run.folder.c_str(), 1);
    AppSettings settings;
    settings.headless = true;
    settings.autoplay = true;
    settings.seed = 7;
    settings.quality = run.quality;
    settings.prefsPath = (run.folder / "prefs.json").string();
    const int framesPerSecond = static_cast<int>(1.0f / HeadlessGame::FrameTime() + 0.5f);
    settings.frames = Seconds * framesPerSecond;
    int exitCode = 1;
    {
        Engine::Runtime runtime(HeadlessGame::RuntimeSettingsFor(settings, true));
        if (HeadlessGame::Boot(settings, runtime, false)) {
            FluidThreads threads(run.fluidThreads);
            int frame = 0;
            settings.afterFrame = [&] {
                threads.Apply();
                if (++frame % framesPerSecond != 0) return;
                const uint64_t hash = GameStateHash::Now();
                if (write(hashPipe, &hash, sizeof hash) != static_cast<ssize_t>(sizeof hash)) std::_Exit(4);
            };
            exitCode = HeadlessGame::Loop(settings, runtime);
        }
    }
    close(hashPipe);
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void Start(GameRun& run) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    run.pid = fork();
    ASSERT_GE(run.pid, 0);
    if (run.pid == 0) {
        close(fds[0]);
        PlayInChild(run, fds[1]);
    }
    close(fds[1]);
    run.pipe = fds[0];
}

void Finish(GameRun& run) {
    uint64_t hash = 0;
    while (read(run.pipe, &hash, sizeof hash) == static_cast<ssize_t>(sizeof hash))
        run.hashes.push_back(hash);
    close(run.pipe);
    waitpid(run.pid, &run.status, 0);
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "honeyvac-determinism-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The first second at which two runs' hashes differ, or 0 when they agree all the way.
int FirstDifference(const GameRun& a, const GameRun& b) {
    for (size_t i = 0; i < a.hashes.size() && i < b.hashes.size(); ++i)
        if (a.hashes[i] != b.hashes[i]) return static_cast<int>(i) + 1;
    return 0;
}

TEST(GameDeterminism, SameSeedGivesTheSameStateEverySecondOnOneAndFourFluidThreads) {
    const std::filesystem::path folder = MakeTempFolder();
    ASSERT_FALSE(folder.empty()) << "no temporary folder";
    const FrameRateProbe::Tier* low = FrameRateProbe::Named("low");
    ASSERT_NE(low, nullptr);
    const std::pair<int, const FrameRateProbe::Tier*> plays[] = {
        {1, nullptr}, {1, nullptr}, {4, nullptr}, {1, low}, {4, low}};
    std::vector<GameRun> runs;
    runs.reserve(std::size(plays));
    for (const auto& [threads, quality] : plays) {
        GameRun& run = runs.emplace_back();
        run.fluidThreads = threads;
        run.quality = quality;
        run.folder = folder / ("run" + std::to_string(runs.size()));
        std::filesystem::create_directories(run.folder);
        Start(run);
    }
    for (GameRun& run : runs) Finish(run);

    bool ran = true;
    for (const GameRun& run : runs) {
        const bool ok = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 &&
                        run.hashes.size() == static_cast<size_t>(Seconds);
        EXPECT_TRUE(ok) << "the run on " << run.fluidThreads << " fluid threads stopped after "
                        << run.hashes.size() << " s (status " << run.status << "); see "
                        << (run.folder / "log.txt");
        ran = ran && ok;
    }
    ASSERT_TRUE(ran);
    // The state moves: a hash that ignored the scene would agree trivially.
    std::vector<uint64_t> distinct = runs[0].hashes;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_GT(std::unique(distinct.begin(), distinct.end()) - distinct.begin(), Seconds / 2)
        << "distinct states in " << Seconds << " s: did the level play? see " << (runs[0].folder / "log.txt");

    EXPECT_EQ(FirstDifference(runs[0], runs[1]), 0) << "second at which two runs on 1 fluid thread part";
    EXPECT_EQ(FirstDifference(runs[0], runs[2]), 0) << "second at which 1 and 4 fluid threads part";
    EXPECT_EQ(FirstDifference(runs[3], runs[4]), 0) << "second at which 1 and 4 fluid threads part at low";
    EXPECT_NE(FirstDifference(runs[0], runs[3]), 0) << "the low quality made the same honey as the high";
    if (!HasFailure()) std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace HoneyVac
