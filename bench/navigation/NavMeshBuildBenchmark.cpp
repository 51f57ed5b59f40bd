// Time to build the navigation mesh of a 40 m x 40 m level with walls, crates,
// stairs up to a safe platform: at once (Build), and over frames as a level's start
// does it, where the figure that counts is its slowest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace {

// The box is parented to the level, so center is a position in the level's space, and size gives
// full edge lengths.
void AddBox(Engine::GameObject* level, Engine::Vector3 center, Engine::Vector3 size) {
    Engine::GameObject* go = Engine::GameObject::Create("Box", &level->transform());
    go->transform().SetLocalPosition(center);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

Engine::NavMeshSurface* MakeLevel() {
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    // The slab is 1 m thick and centred at y = -0.5, so its top is at y = 0, where the walls,
    // crates and steps have their base.
    AddBox(level, {0, -0.5f, 0}, {40, 1, 40});
    for (float side : {-20.0f, 20.0f}) {
        AddBox(level, {side, 1, 0}, {1, 2, 40});
        AddBox(level, {0, 1, side}, {40, 2, 1});
    }
    for (int i = 0; i < 24; ++i) {  // crates on a grid
        // i % 6 picks the column and i / 6 the row: x runs from -15 to 15 and z from -15 to 3, so
        // crate 23 lands at (15, 3).
        float x = -15.0f + 6.0f * static_cast<float>(i % 6);
        float z = -15.0f + 6.0f * static_cast<float>(i / 6);
        AddBox(level, {x, 0.5f, z}, {1.5f, 1, 1.5f});
    }
    for (int i = 1; i <= 5; ++i) {
        // Step i is a solid block from the floor up to h, hence the centre at h / 2; the tops rise
        // from 0.2 m at x = 11 to 1 m at x = 15.
        float h = 0.2f * static_cast<float>(i);
        AddBox(level, {10.0f + static_cast<float>(i), h * 0.5f, 12}, {1, h, 4});
    }
    Engine::GameObject* safe = Engine::GameObject::Create("SafeZone", &level->transform());
    safe->transform().SetLocalPosition({13, 1, 12});
    auto* volume = safe->AddComponent<Engine::NavMeshModifierVolume>();
    // Wider than the stairs, which cover 5 m in x and 4 m in z.
    volume->size = {6, 2, 5};
    volume->area = 3;
    return level->AddComponent<Engine::NavMeshSurface>();
}

void BM_BuildLevelNavMesh(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    Engine::Runtime runtime;
    Engine::NavMeshSurface* surface = MakeLevel();
    // Benchmark arguments are integers, so the cell size comes in centimetres: 15 becomes 0.15 m.
    surface->settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    // The level is made once outside the timed loop, and each iteration builds the same surface
    // again.
    for (auto _ : state) benchmark::DoNotOptimize(surface->Build());
    state.counters["polygons"] = surface->polygonCount();
}
BENCHMARK(BM_BuildLevelNavMesh)
    ->Arg(10)
    ->Arg(15)
    ->Arg(20)
    ->ArgName("cellSizeCm")
    ->Unit(benchmark::kMillisecond);

// Each frame's best time over the rounds, so a round preempted on a busy machine does not set the figure;
// longestFrameMs is the slowest of those frames.
void BM_BuildLevelNavMeshOverFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    Engine::Runtime runtime;
    Engine::NavMeshSurface* surface = MakeLevel();
    surface->settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    do runtime.Step();  // the build of the level's start
    while (surface->IsBuilding());
    std::vector<double> bestMs;
    for (auto _ : state) {
        surface->BuildOverFrames();
        for (size_t frame = 0; surface->IsBuilding(); ++frame) {
            const Clock::time_point start = Clock::now();
            runtime.Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (frame == bestMs.size()) bestMs.push_back(std::numeric_limits<double>::max());
            bestMs[frame] = std::min(bestMs[frame], ms);
        }
    }
    state.counters["frames"] = static_cast<double>(bestMs.size());
    state.counters["longestFrameMs"] = bestMs.empty() ? 0.0 : *std::max_element(bestMs.begin(), bestMs.end());
    state.counters["polygons"] = surface->polygonCount();
}
BENCHMARK(BM_BuildLevelNavMeshOverFrames)
    ->Arg(10)
    ->Arg(15)
    ->Arg(20)
    ->ArgName("cellSizeCm")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
