// Fluid solver speed: a dam break at 10k and 50k particles (radius 0.025 m, step 1/240 s,
// 5 density iterations) and the game's honey setting, on 1, 2 and all threads (the 10k case also
// on 4 and 8). Prints ns per particle-step, the share of each phase, the lane width of the
// neighbour loops and the memory the solver holds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

#include "engine/fluid/Solver.h"
#include "engine/fluid/Tank.h"

namespace {

using namespace Engine;
using namespace Engine::Fluid;

struct Scenario {
    SolverSettings settings;
    EmitterSettings block;
    Vector3 blockCentre;
    Vector3 tankHalf;
    float dt = 1.0f / 240.0f;
};

Scenario DamBreak(int nx, int ny, int nz) {
    Scenario s;
    s.settings.particleRadius = 0.025f;
    s.settings.iterations = 5;
    s.settings.substeps = 1;
    float spacing = 0.05f;
    Vector3 half(nx * spacing * 0.5f, ny * spacing * 0.5f, nz * spacing * 0.5f);
    s.block.shape = EmitterShape::Volume;
    s.block.speed = 0.0f;
    s.block.capacity = nx * ny * nz;
    s.block.volumeHalfExtents = half + Vector3(1e-3f, 1e-3f, 1e-3f);
    s.tankHalf = {half.x * 3.0f, half.y * 1.2f, half.z};
    s.blockCentre = {-s.tankHalf.x + half.x, half.y + 0.001f, 0.0f};
    return s;
}

/// The game's honey: 8,000 particles of radius 0.05 m, one 1/50 s fixed step in 2 substeps of 3 iterations.
Scenario Honey() {
    Scenario s = DamBreak(20, 20, 20);
    s.settings.particleRadius = 0.05f;
    s.settings.substeps = 2;
    s.settings.iterations = 3;
    s.settings.viscosity = 1.0f;
    s.settings.friction = 1.0f;
    s.block.volumeHalfExtents = s.block.volumeHalfExtents * 2.0f;
    s.tankHalf = s.tankHalf * 2.0f;
    s.blockCentre = s.blockCentre * 2.0f;
    s.dt = 1.0f / 50.0f;
    return s;
}

int AllThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void Run(benchmark::State& state, const Scenario& scenario) {
    SolverSettings settings = scenario.settings;
    settings.threadCount = state.range(0) > 0 ? static_cast<int>(state.range(0)) : AllThreads();
    Solver solver(settings);
    AddTank(solver, {0, 0, 0}, scenario.tankHalf);
    solver.AddEmitter(scenario.block)->SetPose(scenario.blockCentre, Quaternion::Identity());
    for (int warm = 0; warm < 10; ++warm) solver.Step(scenario.dt);  // the column starts to fall
    solver.ResetPhaseTimes();
    for (auto _ : state) solver.Step(scenario.dt);

    const PhaseTimes& t = solver.Times();
    double particleSteps = static_cast<double>(t.steps) * solver.ParticleCount();
    double total = t.Total();
    state.counters["threads"] = solver.ThreadCount();
    state.counters["lanes"] = solver.LaneWidth();
    state.counters["particles"] = solver.ParticleCount();
    state.counters["ns/particle-step"] = total * 1e9 / particleSteps;
    state.counters["neighbours%"] = 100.0 * t.neighbours / total;
    state.counters["density%"] = 100.0 * t.density / total;
    state.counters["viscosity%"] = 100.0 * t.viscosity / total;
    state.counters["collisions%"] = 100.0 * t.collisions / total;
    state.counters["solverMB"] = static_cast<double>(solver.MemoryBytes()) / (1 << 20);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void DamBreak10k(benchmark::State& state) {
    Run(state, DamBreak(20, 25, 20));
}
void DamBreak50k(benchmark::State& state) {
    Run(state, DamBreak(40, 50, 25));
}
void HoneySetting8k(benchmark::State& state) {
    Run(state, Honey());
}

// Argument: thread count, 0 = all hardware threads; 4 and 8 show how the 10k step scales. Fixed
// step counts keep every run on the same stretch.
BENCHMARK(DamBreak10k)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DamBreak50k)->Arg(1)->Arg(2)->Arg(0)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HoneySetting8k)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
