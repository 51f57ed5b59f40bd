// The whole frame of level 1 in play, drawn offscreen (EGL surfaceless) at 540 x 960 as the screenshot
// path draws it: the autoplay bot, the simulation (fluid included) and the renderer with the honey as a
// surface, 10 s of game time from the level's load. Prints the median and 99th-percentile frame time and
// the honey particles in the frame at the end.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Gl.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/Screen.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/player/Player.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int MaxFramesToLoad = 2000;
constexpr int MeasuredFrames = 600;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

std::size_t HoneyParticles() {
    auto* solver = Engine::GameObject::FindObjectOfType<Engine::FluidSolver>();
    return solver != nullptr ? solver->Simulation().PositionX().size() : 0;
}

}  // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "honeyvac_bench_render_level";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("HONEY_DATA_DIR", folder.c_str(), 1);
    std::freopen("/dev/null", "w", stderr);  // the game's log; the figures go to stdout

    auto context = Engine::OffscreenContext::Create(Width, Height);
    if (!context) {
        std::printf("bench_render_level: no EGL surfaceless context\n");
        return 1;
    }
    HoneyVac::AppSettings settings;
    settings.prefsPath = (folder / "prefs.json").string();
    Engine::Screen::SetSize(Width, Height);
    Engine::Runtime runtime(HoneyVac::HeadlessGame::RuntimeSettingsFor(settings, true));
    if (!HoneyVac::HeadlessGame::Boot(settings, runtime, false) ||
        !runtime.Service<Engine::FrameRenderer>().Attach(*context)) {
        std::printf("bench_render_level: the game did not start\n");
        return 1;
    }
    const float frameTime = HoneyVac::HeadlessGame::FrameTime();
    Brisklet::Game::Autoplay::AutoplayBot bot;
    for (int frame = 0;
         frame < MaxFramesToLoad && !Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>();
         ++frame) {
        bot.Drive();
        runtime.Step(frameTime);
    }
    std::vector<double> frameMs;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        bot.Drive();
        runtime.Step(frameTime);
        glFinish();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("level 1 in play, whole frame offscreen at %dx%d (%s), %d frames\n", Width, Height,
                Engine::GraphicsContext::RendererName(), MeasuredFrames);
    std::printf("  frame time median   %.3f ms\n", Percentile(frameMs, 0.5));
    std::printf("  frame time p99      %.3f ms\n", Percentile(frameMs, 0.99));
    std::printf("  honey particles     %zu\n", HoneyParticles());
    return 0;
}
