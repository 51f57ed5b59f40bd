// Tween speed: 10,000 float tweens with an InOutQuad ease stepped for 600 frames (float
// variables, and through a getter and setter), beside a flat array of plain structs doing the same arithmetic
// in the same run; and creating and killing tweens once the pool has warmed up. Prints ns per tween update
// and heap allocations per frame and per created tween (the test allocation counter is linked in); the
// tweens' vs_flat is their cost per update over the flat array's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CountingAllocator.h"

namespace {

constexpr int TweenCount = 10000;
constexpr int Frames = 600;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float Duration = 20.0f;  // longer than the 600 frames: every tween stays in play

struct FlatTween {
    float from;
    float to;
    float elapsed;
    float duration;
    float* out;
};

float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 0.5f * (2.0f - 2.0f * t) * (2.0f - 2.0f * t);
}

using Clock = std::chrono::steady_clock;

/// The flat array's ns per update in this run (0 until it has run), the yardstick of the tweens.
double g_flatNsPerUpdate = 0.0;

/// Nanoseconds per tween update, heap allocations per frame over every iteration and, for
/// tweens, the cost relative to the flat array; returns the nanoseconds.
double SetUpdateCounters(benchmark::State& state, Clock::duration spent, size_t allocations) {
    const double updates = static_cast<double>(state.iterations()) * TweenCount * Frames;
    const double ns = std::chrono::duration<double, std::nano>(spent).count() / updates;
    state.counters["ns_per_update"] = ns;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / (state.iterations() * Frames);
    return ns;
}

void SetRelativeCounter(benchmark::State& state, double ns) {
    if (g_flatNsPerUpdate > 0.0) state.counters["vs_flat"] = ns / g_flatNsPerUpdate;
}

void FlatArray(benchmark::State& state) {
    std::vector<float> values(TweenCount);
    std::vector<FlatTween> tweens(TweenCount);
    Clock::duration spent{};
    for (auto _ : state) {
        for (int i = 0; i < TweenCount; ++i)
            tweens[i] = {0.0f, static_cast<float>(i), 0.0f, Duration, &values[i]};
        const auto begin = Clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            for (FlatTween& t : tweens) {
                t.elapsed += FrameTime;
                float e = InOutQuad(std::min(t.elapsed / t.duration, 1.0f));
                *t.out = t.from * (1.0f - e) + t.to * e;
            }
            benchmark::ClobberMemory();
        }
        spent += Clock::now() - begin;
        benchmark::DoNotOptimize(values.data());
    }
    g_flatNsPerUpdate = SetUpdateCounters(state, spent, 0);
}

/// Steps TweenCount tweens made by make(i) for Frames frames, timing only the frames.
template <class Make>
void StepTweens(benchmark::State& state, Make make) {
    Engine::Runtime runtime({.frameTime = FrameTime});
    Clock::duration spent{};
    size_t allocations = 0;
    for (auto _ : state) {
        Engine::TweenManager::Get().Shutdown();  // kills the previous round's tweens
        for (int i = 0; i < TweenCount; ++i) make(i).SetEase(Engine::Ease::InOutQuad);
        runtime.Step();  // tweens made between frames start with the first frame
        HoneyTest::AllocationCounter counter;
        const auto begin = Clock::now();
        for (int frame = 0; frame < Frames; ++frame) runtime.Step();
        spent += Clock::now() - begin;
        allocations += counter.count();
    }
    SetRelativeCounter(state, SetUpdateCounters(state, spent, allocations));
}

/// Tweens of float variables.
void FloatVariables(benchmark::State& state) {
    std::vector<float> values(TweenCount);
    StepTweens(state, [&](int i) { return Engine::Tweens::To(values[i], static_cast<float>(i), Duration); });
    benchmark::DoNotOptimize(values.data());
}

/// Tweens through a getter and a setter.
void GetterSetter(benchmark::State& state) {
    std::vector<float> values(TweenCount);
    StepTweens(state, [&](int i) {
        float* v = &values[i];
        return Engine::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i),
                                         Duration);
    });
    benchmark::DoNotOptimize(values.data());
}

void CreateAndKill(benchmark::State& state) {
    Engine::Runtime runtime({.frameTime = FrameTime});
    std::vector<Engine::Tween> made(TweenCount);
    float value = 0.0f;
    auto churn = [&] {
        for (Engine::Tween& t : made)
            t = Engine::Tweens::To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1.0f,
                                          1.0f);
        for (Engine::Tween& t : made) t.Kill();
        runtime.Step();
    };
    churn();  // warm-up: the pool grows once
    HoneyTest::AllocationCounter counter;
    const auto begin = Clock::now();
    for (auto _ : state) churn();
    const auto spent = Clock::now() - begin;
    const size_t allocations = counter.count();  // before the counters below allocate
    const double created = static_cast<double>(state.iterations()) * TweenCount;
    state.counters["ns_per_tween"] = std::chrono::duration<double, std::nano>(spent).count() / created;
    state.counters["allocs_per_tween"] = static_cast<double>(allocations) / created;
}

BENCHMARK(FlatArray)->Unit(benchmark::kMillisecond);
BENCHMARK(FloatVariables)->Unit(benchmark::kMillisecond);
BENCHMARK(GetterSetter)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndKill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
