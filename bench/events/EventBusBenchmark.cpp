// Event bus against a std::vector<std::function> baseline: emission to 1, 8 and 64 listeners
// with logging off, adding then removing one listener among 64, and an emission to 64 during
// which the first listener called removes itself and 8 not yet called (all added back after it).
// "per_call" is the time per listener call, "allocs" the heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/events/EventBus.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/modules/ModuleRegistry.h"
#include "tests/support/CountingAllocator.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry;

struct HoneyCollected {
    int amount;
    int capacity;
};

// Out of line in both the bus and the baseline, as a real handler in another file would be; it also
// gives an instruction profile one call to count per listener call.
struct Listener {
    long long total = 0;
    [[gnu::noinline]] void OnHoneyCollected(Engine::Object*, const HoneyCollected& e) { total += e.amount; }
};

using Baseline = std::vector<std::function<void(Engine::Object*, const HoneyCollected&)>>;

// The config module stays registered for the whole run.
struct Setup {
    // The registry is bootstrapped with the config module before any benchmark adds a listener.
    Setup() {
        config = Bus::EventBusConfigModule::Create({.logEmit = false});
        registry = Engine::DataAsset::Create<ModuleRegistry>();
        registry->modules = {config.get()};
        registry->Bootstrap();
    }
    // Declared before the registry, so it is destroyed after it; the registry is given this
    // module's address while ownership stays here.
    std::unique_ptr<Bus::EventBusConfigModule> config;
    std::unique_ptr<ModuleRegistry> registry;
};
Setup& EnsureSetup() {
    static Setup setup;
    return setup;
}

// Builds a fresh handle from the same method and address each time, which is how a listener added
// with one handle is removed with another.
Bus::EventListener<HoneyCollected> ListenerOf(Listener& l) {
    return Bus::EventListener<HoneyCollected>::Of<&Listener::OnHoneyCollected>(&l);
}

// Call it straight after the timed loop, before listeners are removed, so that cleanup does not
// enter the allocation count. per_call is time divided by iterations times calls: 1000 iterations
// with 64 calls in 128 us give 2 ns. allocs is an average and can be a fraction: 5 allocations in
// 1000 iterations show as 0.005.
void ReportPerCall(benchmark::State& state, int calls, const HoneyTest::AllocationCounter& allocations) {
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * calls,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}

void BM_EventBusEmit(benchmark::State& state) {
    EnsureSetup();
    const int n = static_cast<int>(state.range(0));
    // Sized once and never grown, so the addresses registered below stay valid.
    std::vector<Listener> listeners(static_cast<size_t>(n));
    for (Listener& l : listeners) Bus::EventBus<HoneyCollected>::AddListener(ListenerOf(l));
    HoneyCollected e{3, 10};
    // Created after the listeners are in place, which keeps the cost of registering them out of
    // the count.
    HoneyTest::AllocationCounter allocations;
    for (auto _ : state) {
        Bus::EventBus<HoneyCollected>::Emit(nullptr, e);
        // Makes the compiler treat the totals as read, so the calls cannot be optimised away.
        benchmark::ClobberMemory();
    }
    ReportPerCall(state, n, allocations);
    // The bus outlives this function. Listeners left on it would point into a destroyed vector and
    // would add to the calls of the next run.
    for (Listener& l : listeners) Bus::EventBus<HoneyCollected>::RemoveListener(ListenerOf(l));
}

void BM_StdFunctionEmit(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Listener> listeners(static_cast<size_t>(n));
    Baseline functions;
    for (Listener& l : listeners)
        functions.emplace_back(
            [&l](Engine::Object* sender, const HoneyCollected& e) { l.OnHoneyCollected(sender, e); });
    HoneyCollected e{3, 10};
    HoneyTest::AllocationCounter allocations;
    for (auto _ : state) {
        // Runs from the last function to the first. Testing before decrementing lets the unsigned
        // index stop at 0 without wrapping: three functions run as 2, 1, 0.
        for (size_t i = functions.size(); i-- > 0;) functions[i](nullptr, e);
        benchmark::ClobberMemory();
    }
    ReportPerCall(state, n, allocations);
}

void BM_EventBusAddRemoveAmong64(benchmark::State& state) {
    EnsureSetup();
    std::vector<Listener> listeners(64);
    for (Listener& l : listeners) Bus::EventBus<HoneyCollected>::AddListener(ListenerOf(l));
    Listener extra;
    HoneyTest::AllocationCounter allocations;
    for (auto _ : state) {
        // Each iteration adds and removes the same listener, so the bus is back at 64 before the
        // next one and the cost does not drift.
        Bus::EventBus<HoneyCollected>::AddListener(ListenerOf(extra));
        Bus::EventBus<HoneyCollected>::RemoveListener(ListenerOf(extra));
    }
    ReportPerCall(state, 1, allocations);
    for (Listener& l : listeners) Bus::EventBus<HoneyCollected>::RemoveListener(ListenerOf(l));
}

// The first listener called takes itself and the 8 earliest-added off the bus; they are added back
// after the emission, so every iteration removes during an emission from the same list.
void BM_EventBusEmitWhileRemoving(benchmark::State& state) {
    using EventBus = Bus::EventBus<HoneyCollected>;
    constexpr size_t Removed = 8;
    EnsureSetup();
    std::vector<Listener> listeners(64 - 1);
    struct Remover {
        std::vector<Listener>* victims;
        void OnHoneyCollected(Engine::Object*, const HoneyCollected&) {
            for (size_t i = 0; i < Removed; ++i) EventBus::RemoveListener(ListenerOf((*victims)[i]));
            EventBus::RemoveListener(
                Bus::EventListener<HoneyCollected>::Of<&Remover::OnHoneyCollected>(this));
        }
    } remover{&listeners};
    const auto removerListener = Bus::EventListener<HoneyCollected>::Of<&Remover::OnHoneyCollected>(&remover);
    for (size_t i = Removed; i < listeners.size(); ++i) EventBus::AddListener(ListenerOf(listeners[i]));
    HoneyCollected e{3, 10};
    HoneyTest::AllocationCounter allocations;
    for (auto _ : state) {
        for (size_t i = 0; i < Removed; ++i) EventBus::AddListener(ListenerOf(listeners[i]));
        EventBus::AddListener(removerListener);
        EventBus::Emit(nullptr, e);
        benchmark::ClobberMemory();
    }
    ReportPerCall(state, static_cast<int>(listeners.size() - Removed) + 1, allocations);
    for (size_t i = Removed; i < listeners.size(); ++i) EventBus::RemoveListener(ListenerOf(listeners[i]));
}

// The same work on a plain vector of (target, method) pairs: append, search from the front, erase.
void BM_PlainVectorAddRemoveAmong64(benchmark::State& state) {
    // Equality compares both members, but the stubs are all null here, so the target alone tells
    // pairs apart.
    struct Pair {
        void* target;
        void (*stub)();
        bool operator==(const Pair&) const = default;
    };
    std::vector<Listener> listeners(64);
    std::vector<Pair> pairs;
    for (Listener& l : listeners) pairs.push_back({&l, nullptr});
    Listener extra;
    HoneyTest::AllocationCounter allocations;
    for (auto _ : state) {
        Pair added{&extra, nullptr};
        benchmark::DoNotOptimize(added);
        pairs.push_back(added);
        // The new pair is last, so the search passes all 64 others first, and erasing it moves no
        // elements.
        pairs.erase(std::find(pairs.begin(), pairs.end(), added));
        benchmark::ClobberMemory();
    }
    ReportPerCall(state, 1, allocations);
}

BENCHMARK(BM_EventBusEmit)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_StdFunctionEmit)->Arg(1)->Arg(8)->Arg(64);
BENCHMARK(BM_EventBusAddRemoveAmong64);
BENCHMARK(BM_EventBusEmitWhileRemoving);
BENCHMARK(BM_PlainVectorAddRemoveAmong64);

}  // namespace

BENCHMARK_MAIN();
