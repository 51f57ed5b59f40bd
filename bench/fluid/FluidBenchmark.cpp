// Fluid solver speed on the published dam break: a block of water (particle radius 0.025 m, so
// 0.05 m apart) of 1.0 x 1.25 x 1.0 m (10k particles) or 2.0 x 1.25 x 2.5 m (50k) against one end
// of a tank five times the block's length, step 1/240 s, 5 density iterations, no wall friction
// (the reference solvers have none). 50 steps settle the start untimed, then the wall time of 200
// steps gives ns per particle-step. Beside the figure the end state: particles that left the
// tank, mean and maximum density, maximum speed, so that a faster figure cannot come from less
// motion. The game's own honey setting follows, with its settings. Also printed: the share of
// each phase (the solver's timers), the team the solver's tuner settled on out of its threads, the
// lane width of the neighbour loops and the memory held.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/fluid/Solver.h"
#include "engine/fluid/Tank.h"

namespace {

using namespace Engine;
using namespace Engine::Fluid;

constexpr float kSpacing = 0.05f;

struct Scenario {
    SolverSettings settings;
    EmitterSettings block;
    Vector3 blockCentre;
    Vector3 tankHalf;
    float dt = 1.0f / 240.0f;
    int warmUpSteps = 50;
};

/// A block of nx * ny * nz particles at the -x end of a tank five blocks long, as deep as the
/// block and twice as high.
Scenario DamBreak(int nx, int ny, int nz) {
    Scenario s;
    s.settings.particleRadius = kSpacing * 0.5f;
    s.settings.iterations = 5;
    s.settings.substeps = 1;
    s.settings.friction = 0.0f;
    Vector3 half(nx * kSpacing * 0.5f, ny * kSpacing * 0.5f, nz * kSpacing * 0.5f);
    s.block.shape = EmitterShape::Volume;
    s.block.speed = 0.0f;
    s.block.capacity = nx * ny * nz;
    s.block.volumeHalfExtents = half + Vector3(1e-3f, 1e-3f, 1e-3f);
    s.tankHalf = {half.x * 5.0f, half.y * 2.0f, half.z};
    s.blockCentre = {-s.tankHalf.x + half.x, half.y + 0.001f, 0.0f};
    return s;
}

/// The game's honey: 8,000 particles of radius 0.05 m, one 1/50 s fixed step in 2 substeps of 3
/// iterations, with its viscosity and wall friction.
Scenario Honey() {
    Scenario s;
    s.settings.particleRadius = 0.05f;
    s.settings.substeps = 2;
    s.settings.iterations = 3;
    s.settings.viscosity = 1.0f;
    s.settings.friction = 1.0f;
    Vector3 half(20 * kSpacing, 20 * kSpacing, 20 * kSpacing);
    s.block.shape = EmitterShape::Volume;
    s.block.speed = 0.0f;
    s.block.capacity = 20 * 20 * 20;
    s.block.volumeHalfExtents = half + Vector3(2e-3f, 2e-3f, 2e-3f);
    s.tankHalf = {half.x * 3.0f, half.y * 1.2f, half.z};
    s.blockCentre = {-s.tankHalf.x + half.x, half.y + 0.002f, 0.0f};
    s.dt = 1.0f / 50.0f;
    s.warmUpSteps = 10;
    return s;
}

int AllThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ReportEndState(benchmark::State& state, const Solver& solver, Vector3 tankHalf) {
    int outside = 0;
    for (int i = 0; i < solver.ParticleCount(); ++i) {
        Vector3 p = solver.Position(i);
        if (std::abs(p.x) > tankHalf.x || std::abs(p.z) > tankHalf.z || p.y < 0.0f) ++outside;
    }
    double densitySum = 0.0;
    float densityMax = 0.0f;
    for (float d : solver.Densities()) {
        densitySum += d;
        densityMax = std::max(densityMax, d);
    }
    float speedMax = 0.0f;
    for (float v : solver.Speeds()) speedMax = std::max(speedMax, v);
    state.counters["outside"] = outside;
    state.counters["densityMean"] = densitySum / std::max(solver.ParticleCount(), 1);
    state.counters["densityMax"] = densityMax;
    state.counters["speedMax"] = speedMax;
}

void Run(benchmark::State& state, const Scenario& scenario) {
    SolverSettings settings = scenario.settings;
    const auto threads = static_cast<int>(state.range(0));
    settings.threadCount = threads > 0    ? threads
                           : threads == 0 ? AllThreads()
                                          : 0;  // 0: the solver's default
    Solver solver(settings);
    AddTank(solver, {0, 0, 0}, scenario.tankHalf);
    solver.AddEmitter(scenario.block)->SetPose(scenario.blockCentre, Quaternion::Identity());
    for (int warm = 0; warm < scenario.warmUpSteps; ++warm) solver.Step(scenario.dt);
    solver.ResetPhaseTimes();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) solver.Step(scenario.dt);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const PhaseTimes& t = solver.Times();
    const double particleSteps = static_cast<double>(state.iterations()) * solver.ParticleCount();
    const double phases = t.Total();
    state.counters["threads"] = solver.ThreadCount();
    state.counters["team"] = solver.TeamSize();
    state.counters["lanes"] = solver.LaneWidth();
    state.counters["particles"] = solver.ParticleCount();
    state.counters["ns/particle-step"] = wall * 1e9 / particleSteps;
    state.counters["neighbours%"] = 100.0 * t.neighbours / phases;
    state.counters["density%"] = 100.0 * t.density / phases;
    state.counters["viscosity%"] = 100.0 * t.viscosity / phases;
    state.counters["collisions%"] = 100.0 * t.collisions / phases;
    state.counters["solverMB"] = static_cast<double>(solver.MemoryBytes()) / (1 << 20);
    ReportEndState(state, solver, scenario.tankHalf);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void DamBreak10k(benchmark::State& state) {
    Run(state, DamBreak(20, 25, 20));
}
void DamBreak50k(benchmark::State& state) {
    Run(state, DamBreak(40, 25, 50));
}
void HoneySetting8k(benchmark::State& state) {
    Run(state, Honey());
}

// Argument: thread count, 0 = all hardware threads, -1 = the solver's default team (what the game
// gets); 4 and 8 show how the 10k step scales.
BENCHMARK(DamBreak10k)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DamBreak50k)->Arg(1)->Arg(2)->Arg(0)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HoneySetting8k)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Arg(-1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The game's pouring honey (emitters and volume fill as a level sets them) belongs here, beside
// the fixed block above.

}  // namespace

BENCHMARK_MAIN();
