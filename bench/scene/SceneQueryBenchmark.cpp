// Type queries in a crowded scene: the autoplay bot's questions (the one player, the few bees)
// asked of a scene that also holds 1,000 or 100,000 other objects with a component each. The
// answer should not depend on how many other objects there are. Prints the time per query.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace {

using Engine::GameObject;

class Filler : public Engine::Behaviour {};
class Player : public Engine::Behaviour {};
class Bee : public Engine::Behaviour {};

constexpr int Bees = 8;

// A scene of `others` filler objects with the player and the bees made last, as a level's
// spawned objects are.
struct CrowdedScene {
    explicit CrowdedScene(int others) {
        for (int i = 0; i < others; ++i) GameObject::Create("Filler")->AddComponent<Filler>();
        GameObject::Create("Player")->AddComponent<Player>();
        for (int i = 0; i < Bees; ++i) GameObject::Create("Bee")->AddComponent<Bee>();
    }
    Engine::Runtime runtime;
};

void FindTheOnePlayer(benchmark::State& state) {
    CrowdedScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::FindObjectOfType<Player>());
}

void FindEveryBee(benchmark::State& state) {
    CrowdedScene scene(static_cast<int>(state.range(0)));
    std::vector<Bee*> bees;
    bees.reserve(Bees);
    for (auto _ : state) {
        bees.clear();
        GameObject::FindObjectsOfType(bees);
        benchmark::DoNotOptimize(bees.data());
    }
}

BENCHMARK(FindTheOnePlayer)->Arg(1000)->Arg(100000);
BENCHMARK(FindEveryBee)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
