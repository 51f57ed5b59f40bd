// Tween speed, each case beside a flat array of plain structs doing the same arithmetic, stepped
// in the same benchmark frame by frame (tweens, then the array), each timed on its own, so the
// machine's load weighs on both sides of the ratio alike:
//  - long tweens: 10,000 float tweens with an InOutQuad ease stepped for 600 frames (float
//    variables, and through a getter and setter);
//  - churn: a live population of about 5,000 tweens of mixed eases and value kinds (float
//    variables, float and Vector3 getters and setters) in which every frame 100 start, about as
//    many complete (durations 0.25 to 2 s) and 50 are killed, for 600 frames after 150 that let
//    the population settle; starting (with its getter) and killing are timed with the frames;
//    the manager lives through five rounds: the first grows its pool and batches to the churn's
//    peaks (first_round_allocs), the others show the steady state (allocs_per_frame);
//  - creating and killing tweens once the pool has warmed up.
// Prints ns per tween update (the churn's per live tween per frame), heap allocations per frame
// and per created tween (the test allocation counter is linked in), and vs_flat, the tweens' cost
// over the flat array's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "tests/support/CountingAllocator.h"

namespace {

constexpr int TweenCount = 10000;
constexpr int Frames = 600;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float Duration = 20.0f;  // longer than the 600 frames: every tween stays in play

using Clock = std::chrono::steady_clock;

/// One flat tween: up to three components eased from `from` to `to`.
struct FlatTween {
    float from[3];
    float to[3];
    float elapsed;
    float duration;
    float* out;
    uint8_t components;
    Engine::Ease ease;
    bool alive;
};

float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 0.5f * (2.0f - 2.0f * t) * (2.0f - 2.0f * t);
}

/// The long tweens' flat side: one float each, the ease known at compile time.
void StepFlatInOutQuad(std::vector<FlatTween>& tweens) {
    for (FlatTween& t : tweens) {
        t.elapsed += FrameTime;
        const float e = InOutQuad(std::min(t.elapsed / t.duration, 1.0f));
        *t.out = t.from[0] * (1.0f - e) + t.to[0] * e;
    }
    benchmark::ClobberMemory();
}

/// The churn's flat side: advances every live flat tween by a frame and frees the finished ones.
void StepFlat(std::vector<FlatTween>& tweens, std::vector<int>& freeSlots) {
    for (size_t i = 0; i < tweens.size(); ++i) {
        FlatTween& t = tweens[i];
        if (!t.alive) continue;
        t.elapsed += FrameTime;
        const float u = std::min(t.elapsed / t.duration, 1.0f);
        const float e = Engine::Easing::Evaluate(t.ease, u);
        for (int c = 0; c < t.components; ++c) t.out[c] = t.from[c] * (1.0f - e) + t.to[c] * e;
        if (u >= 1.0f) {
            t.alive = false;
            freeSlots.push_back(static_cast<int>(i));
        }
    }
    benchmark::ClobberMemory();
}

double Ns(Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count();
}

void SetCounters(benchmark::State& state, double updates, Clock::duration tweens, Clock::duration flat,
                 size_t allocations, int64_t rounds) {
    state.counters["ns_per_update"] = Ns(tweens) / updates;
    state.counters["flat_ns_per_update"] = Ns(flat) / updates;
    state.counters["vs_flat"] = Ns(tweens) / Ns(flat);
    state.counters["allocs_per_frame"] =
        rounds > 0 ? static_cast<double>(allocations) / static_cast<double>(rounds * Frames) : 0.0;
}

/// Steps TweenCount tweens made by make(i) for Frames frames beside the flat array, timing only the frames.
template <class Make>
void StepTweens(benchmark::State& state, Make make) {
    Engine::Runtime runtime({.frameTime = FrameTime});
    std::vector<float> flatValues(TweenCount);
    std::vector<FlatTween> flat(TweenCount);
    Clock::duration tweenTime{}, flatTime{};
    size_t allocations = 0;
    for (auto _ : state) {
        Engine::TweenManager::Get().Shutdown();  // kills the previous round's tweens
        for (int i = 0; i < TweenCount; ++i) {
            make(i).SetEase(Engine::Ease::InOutQuad);
            flat[i] = {{0.0f}, {static_cast<float>(i)}, 0.0f, Duration, &flatValues[i],
                       1,      Engine::Ease::InOutQuad, true};
        }
        runtime.Step();  // tweens made between frames start with the first frame
        HoneyTest::AllocationCounter counter;
        for (int frame = 0; frame < Frames; ++frame) {
            const auto begin = Clock::now();
            runtime.Step();
            const auto middle = Clock::now();
            StepFlatInOutQuad(flat);
            const auto end = Clock::now();
            tweenTime += middle - begin;
            flatTime += end - middle;
        }
        allocations += counter.count();
        benchmark::DoNotOptimize(flatValues.data());
    }
    SetCounters(state, static_cast<double>(state.iterations()) * TweenCount * Frames, tweenTime, flatTime,
                allocations, state.iterations());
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

/// The churn's schedule, shared by both sides: which kind, ease and duration the n-th start has,
/// and which live entries are killed.
struct Churn {
    static constexpr int Population = 5000;
    static constexpr int StartsPerFrame = 100;
    static constexpr int KillsPerFrame = 50;
    static constexpr int WarmUpFrames = 150;  // longer than the longest tween: the population is steady
    uint32_t seed = 12345;

    uint32_t Next() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    }
    float NextDuration() { return 0.25f + static_cast<float>(Next() % 1750) / 1000.0f; }
    Engine::Ease NextEase() { return static_cast<Engine::Ease>(Next() % Engine::EaseCount); }
};

void TweenChurn(benchmark::State& state) {
    Engine::Runtime runtime({.frameTime = FrameTime});
    constexpr int Slots = 2 * Churn::Population;
    std::vector<float> floats(Slots);
    std::vector<Engine::Vector3> vectors(Slots);
    std::vector<float> flatOut(static_cast<size_t>(Slots) * 3);
    Clock::duration tweenTime{}, flatTime{};
    size_t firstRoundAllocations = 0;
    size_t steadyAllocations = 0;
    int64_t rounds = 0;
    double updates = 0.0;
    for (auto _ : state) {
        Engine::TweenManager::Get().Shutdown();
        std::vector<Engine::Tween> live;  // the tweens started, in start order; killed by index
        std::vector<FlatTween> flat(Slots, FlatTween{});
        std::vector<int> freeSlots;
        std::vector<int> flatLive;  // slot of each started flat tween, parallel to live
        for (int s = Slots; s-- > 0;) freeSlots.push_back(s);
        live.reserve(Churn::Population + Churn::StartsPerFrame * (Churn::WarmUpFrames + Frames));
        flatLive.reserve(live.capacity());
        Churn tweenPlan, flatPlan;
        auto startTween = [&](int n) {
            const int slot = n % Slots;
            const float duration = tweenPlan.NextDuration();
            const Engine::Ease ease = tweenPlan.NextEase();
            Engine::Tween t;
            switch (n % 3) {
                case 0:
                    t = Engine::Tweens::To(floats[slot], 1.0f, duration);
                    break;
                case 1: {
                    float* v = &floats[slot];
                    t = Engine::Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 2.0f,
                                                  duration);
                    break;
                }
                default: {
                    Engine::Vector3* v = &vectors[slot];
                    t = Engine::Tweens::To<Engine::Vector3>([v] { return *v; },
                                                            [v](Engine::Vector3 x) { *v = x; },
                                                            Engine::Vector3(1.0f, 2.0f, 3.0f), duration);
                }
            }
            t.SetEase(ease);
            live.push_back(t);
        };
        auto startFlat = [&](int n) {
            const int slot = freeSlots.back();
            freeSlots.pop_back();
            const float duration = flatPlan.NextDuration();
            const Engine::Ease ease = flatPlan.NextEase();
            float* out = &flatOut[static_cast<size_t>(slot) * 3];
            const uint8_t components = n % 3 == 2 ? 3 : 1;
            flat[slot] = {
                {out[0], out[1], out[2]}, {1.0f, 2.0f, 3.0f}, 0.0f, duration, out, components, ease, true};
            flatLive.push_back(slot);
        };
        int started = 0;
        for (; started < Churn::Population; ++started) {
            startTween(started);
            startFlat(started);
        }
        runtime.Step();
        std::optional<HoneyTest::AllocationCounter> counter;
        for (int frame = -Churn::WarmUpFrames; frame < Frames; ++frame) {
            if (frame == 0) counter.emplace();  // the pools have grown to the churn's population
            if (frame >= 0) updates += Engine::Tweens::ActiveCount();
            const auto begin = Clock::now();
            for (int k = 0; k < Churn::StartsPerFrame; ++k) startTween(started + k);
            for (int k = 0; k < Churn::KillsPerFrame; ++k) live[tweenPlan.Next() % live.size()].Kill();
            runtime.Step();
            const auto middle = Clock::now();
            for (int k = 0; k < Churn::StartsPerFrame; ++k) startFlat(started + k);
            for (int k = 0; k < Churn::KillsPerFrame; ++k) {
                FlatTween& t = flat[flatLive[flatPlan.Next() % flatLive.size()]];
                if (t.alive) {
                    t.alive = false;
                    freeSlots.push_back(static_cast<int>(&t - flat.data()));
                }
            }
            StepFlat(flat, freeSlots);
            const auto end = Clock::now();
            started += Churn::StartsPerFrame;
            if (frame < 0) continue;
            tweenTime += middle - begin;
            flatTime += end - middle;
        }
        (rounds++ == 0 ? firstRoundAllocations : steadyAllocations) += counter->count();
        benchmark::DoNotOptimize(flatOut.data());
    }
    SetCounters(state, updates, tweenTime, flatTime, steadyAllocations, rounds - 1);
    state.counters["first_round_allocs"] = static_cast<double>(firstRoundAllocations);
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
    state.counters["ns_per_tween"] = Ns(spent) / created;
    state.counters["allocs_per_tween"] = static_cast<double>(allocations) / created;
}

BENCHMARK(FloatVariables)->Unit(benchmark::kMillisecond);
BENCHMARK(GetterSetter)->Unit(benchmark::kMillisecond);
BENCHMARK(TweenChurn)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateAndKill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
