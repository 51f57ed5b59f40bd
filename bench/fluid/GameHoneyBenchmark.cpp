// The game's own honey per fixed step: the source template from assets/ (its solver settings, pool
// and hive) instantiated and pouring, stepped as the game steps it (colliders synced, emission,
// the simulation, the contact report). 1 s untimed lays the pre-filled block and starts the
// stream; the timed 500 steps (10 s of game time) pour most of the budget into the pool. Printed:
// ms and ns per particle-step, the particles at the end, the solver's threads and the team its
// tuner settled on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "apps/common/ContentTypes.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/modules/ModuleRegistry.h"

namespace {

constexpr float kFixedStep = 1.0f / 50.0f;

/// The source listens on the event bus for the start of play, so the bus is configured as at boot,
/// once for the whole process.
void ConfigureEventBus() {
    namespace Common = Brisklet::Tavoro::Common;
    static const auto busConfig = Common::EventBus::EventBusConfigModule::Create({.logEmit = false});
    static const auto modules = [] {
        auto registry = Engine::DataAsset::Create<Common::ModuleManagement::ModuleRegistry>();
        registry->modules = {busConfig.get()};
        registry->Bootstrap();
        return registry;
    }();
}

void GameHoneyPouring(benchmark::State& state) {
    HoneyVac::RegisterAllContentTypes();
    ConfigureEventBus();
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    if (!assets.Open(std::string(HONEY_SOURCE_DIR) + "/assets")) {
        state.SkipWithError("assets/ did not open");
        return;
    }
    {
        Engine::Runtime runtime{{.frameTime = kFixedStep, .fixedDeltaTime = kFixedStep}};
        auto* prefab = assets.LoadAsset<Engine::Prefab>("Prefabs/HoneySource");
        Engine::GameObject* honey = prefab ? Engine::Instantiate(*prefab) : nullptr;
        auto* solver = honey ? honey->GetComponent<Engine::FluidSolver>() : nullptr;
        if (!solver) {
            state.SkipWithError("Prefabs/HoneySource has no fluid solver");
            return;
        }
        solver->Simulation().SetThreadCount(static_cast<int>(state.range(0)));
        honey->GetComponentInChildren<Engine::FluidEmitter>()->Actor()->SetPouring(true);  // as play starts
        for (int warm = 0; warm < 50; ++warm) solver->StepSimulation(kFixedStep);
        double particleSteps = 0.0, seconds = 0.0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            solver->StepSimulation(kFixedStep);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            particleSteps += solver->Simulation().ParticleCount();
        }
        state.counters["particles"] = solver->Simulation().ParticleCount();
        state.counters["threads"] = solver->Simulation().ThreadCount();
        state.counters["team"] = solver->Simulation().TeamSize();
        state.counters["ns/particle-step"] = seconds * 1e9 / particleSteps;
    }
    assets.Close();
}

BENCHMARK(GameHoneyPouring)->Arg(1)->Arg(2)->Iterations(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
