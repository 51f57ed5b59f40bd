// The real game headless on level 1, played by the autoplay bot for 60 s of game time from the
// level's load: the median and 99th-percentile frame time (bot and step), how many times faster than
// real time that is, and the peak memory of the process. Run it on two cores with
//   taskset -c 0,1 build/release/bench/game/bench_game
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/player/Player.h"

namespace {

constexpr float PlaySeconds = 60.0f;
constexpr int FramesPerSecond = 60;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

}  // namespace

int main() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "honeyvac_bench_game";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("HONEY_DATA_DIR", folder.c_str(), 1);

    std::vector<double> frameMs;
    frameMs.reserve(PlaySeconds * FramesPerSecond + 16);
    float levelLoadedAt = -1.0f;
    auto last = std::chrono::steady_clock::now();
    HoneyVac::AppSettings settings;
    settings.headless = true;
    settings.levels = 1000;  // the frame callback ends the run
    settings.prefsPath = (folder / "prefs.json").string();
    settings.afterFrame = [&] {
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        last = now;
        if (levelLoadedAt < 0.0f) {
            if (Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>())
                levelLoadedAt = Engine::Time::time();
            return;
        }
        frameMs.push_back(ms);
        if (Engine::Time::time() - levelLoadedAt >= PlaySeconds) Engine::Application::Quit();
    };
    std::freopen("/dev/null", "w", stderr);  // the game's log; the figures go to stdout
    const int exitCode = HoneyVac::HeadlessGame(settings).Run();
    if (exitCode != 0 || frameMs.empty()) {
        std::printf("bench_game: the game run failed (exit %d, %zu frames)\n", exitCode, frameMs.size());
        return 1;
    }
    double total = 0.0;
    for (double ms : frameMs) total += ms;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double frameBudgetMs = 1000.0 / FramesPerSecond;
    std::printf("headless game, level 1 with the autoplay, %.0f s of game time (%zu frames at %d fps)\n",
                PlaySeconds, frameMs.size(), FramesPerSecond);
    std::printf("  frame time median   %.3f ms\n", Percentile(frameMs, 0.5));
    std::printf("  frame time p99      %.3f ms\n", Percentile(frameMs, 0.99));
    std::printf("  frame time max      %.3f ms\n", Percentile(frameMs, 1.0));
    std::printf("  faster than real    %.1fx (%.2f s of wall time)\n",
                frameBudgetMs * static_cast<double>(frameMs.size()) / total, total / 1000.0);
    std::printf("  peak memory         %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
