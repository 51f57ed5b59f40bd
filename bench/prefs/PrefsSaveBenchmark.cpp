// The frame time that saving the preferences costs: a runtime whose every frame changes one value of
// a store shaped like the game's (progress, coins, upgrades, sound settings), the end-of-frame flush
// saving it, in two ways:
//  - waiting: the frame itself writes the file (temporary file, fsync, rename), as every save did
//    before the background writer;
//  - background: the frame hands the text to the store's writer, which coalesces the saves that arrive
//    while it writes.
// For each: the median, 99th-percentile and longest frame. Then the frame of one lone change (a coin
// gain between quiet frames), the longest of 20, both ways. The file is in $TMPDIR (or /tmp): its
// disk sets the waiting figures.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Frames = 600;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void FillLikeTheGame() {
    using Engine::Preferences;
    Preferences::SetInt("Brisklet.Tavoro.Common__LastSuccessfulLevelIndex", 7);
    Preferences::SetInt("Brisklet.Tavoro.Common__LastSuccessfulVirtualLevelIndex", 7);
    Preferences::SetInt("Brisklet.Tavoro.Common__DidCompleteAtLeastOnce", 0);
    Preferences::SetInt("Coin", 0);
    for (const char* upgrade : {"Capacity", "Speed", "Size"}) {
        Preferences::SetInt(std::string(upgrade) + "Level", 3);
        Preferences::SetInt(std::string(upgrade) + "Price", 400);
    }
    for (const char* setting : {"Music", "Sound", "Haptics", "OnboardingDone", "SellHintShown"})
        Preferences::SetInt(setting, 1);
    Preferences::SetString("LastSession", "2027-01-02T06:00:00Z");
}

// Frame times in ms of a runtime that changes the coins on every frame (or only on frame `lone`).
std::vector<double> Play(bool waiting, int frames, int lone = -1) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    Engine::Runtime runtime;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        static int32_t coins = 0;  // a new value every time, so every set is a change
        if (lone < 0 || frame == lone) Engine::Preferences::SetInt("Coin", ++coins);
        runtime.Step();
        if (waiting) Engine::Preferences::Save();  // what the flush cost when it wrote in the frame
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Engine::Preferences::Save();
    return times;
}

void Report(const char* what, const std::vector<double>& times) {
    std::printf("  %-28s median %7.3f ms   p99 %7.3f ms   max %7.3f ms\n", what, Percentile(times, 0.5),
                Percentile(times, 0.99), Percentile(times, 1.0));
}

}  // namespace

int main() {
    const Bench::TempFolder folder("honeyvac-bench-prefs");
    Engine::Log::SetConsoleEnabled(false);
    Engine::Preferences::SetFilePath((folder.Path() / "prefs.json").string());
    FillLikeTheGame();
    Engine::Preferences::Save();
    std::printf("preferences save, %d frames each changing the coins (file of %ju bytes in %s)\n", Frames,
                static_cast<uintmax_t>(std::filesystem::file_size(folder.Path() / "prefs.json")),
                folder.Path().parent_path().c_str());
    Report("waiting for the disk", Play(true, Frames));
    Report("background writer", Play(false, Frames));
    std::printf("one change between quiet frames (the frame of the change)\n");
    for (const bool waiting : {true, false}) {
        double worst = 0.0;
        for (int round = 0; round < 20; ++round) worst = std::max(worst, Play(waiting, 3, 1)[1]);
        std::printf("  %-28s longest of 20 %7.3f ms\n",
                    waiting ? "waiting for the disk" : "background writer", worst);
    }
    return 0;
}
