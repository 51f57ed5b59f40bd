// Instantiating a level-sized object template: 1 root, 20 sections, 24 props
// each (501 scene objects, 260 components with value, reference and event
// fields). Prints the time per instantiation and per scene object, and the time
// to load the template file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/TempFolder.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/EventList.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace {

// Carries one field of each kind the template fills: plain values, a reference to another object
// and an event list. Turn does nothing; it exists as a target for the event entries.
class Spinner : public Engine::Behaviour {
public:
    float speed = 1.0f;
    Engine::Vector3 axis = Engine::Vector3::Up();
    Engine::Ref<Engine::Transform> pivot;
    Engine::EventList<> onTurn;
    void Turn() {}
};

// These set the template's size: 1 + 20 + 20 * 24 = 501 objects. Each section has one Spinner and
// 12 of its 24 props have one, so there are 20 * 13 = 260 components.
constexpr int kSections = 20;
constexpr int kPropsPerSection = 24;

// Writes the level template into the assets folder root.
void WriteLevel(const std::filesystem::path& root) {
    // An output stream does not create missing folders, so this has to come first.
    std::filesystem::create_directories(root / "Levels");
    std::ofstream out(root / "Levels" / "Level.prefab.json");
    out << "{\"name\": \"Level\", \"children\": [";
    for (int s = 0; s < kSections; ++s) {
        out << (s ? "," : "") << "{\"name\": \"Section" << s << "\", \"id\": \"s" << s
            << "\", \"position\": [" << s * 10
            << ", 0, 0], \"components\": [{\"type\": \"Spinner\", \"speed\": 2}], \"children\": [";
        for (int p = 0; p < kPropsPerSection; ++p) {
            out << (p ? "," : "") << "{\"name\": \"Prop\", \"position\": [" << p
                << ", 0, 1], \"rotation\": [0, " << p * 15 << ", 0]";
            // Only even props get a Spinner. Its pivot and event target name the enclosing section
            // by id, so prop 2 of section 3 refers to "#s3" and "#s3/Spinner".
            if (p % 2 == 0)
                out << ", \"components\": [{\"type\": \"Spinner\", \"speed\": " << p
                    << ", \"axis\": [0, 0, 1], "
                    << "\"pivot\": {\"ref\": \"#s" << s << "\"}, \"onTurn\": [{\"target\": \"#s" << s
                    << "/Spinner\", \"method\": \"Turn\"}]}]";
            out << "}";
        }
        out << "]}";
    }
    // The stream closes on return, so the file is complete before the caller opens the database.
    out << "]}";
}

// The folder member is created before the constructor body writes into it. The body then registers
// the types, so that Spinner is known by the time the template is loaded.
struct Setup {
    Bench::TempFolder assets{"honey-bench-content"};  // removed at exit, after the benchmarks

    Setup() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(registry);
        registry.Component<Spinner>("Spinner")
            .Field("speed", &Spinner::speed)
            .Field("axis", &Spinner::axis)
            .Field("pivot", &Spinner::pivot)
            .Field("onTurn", &Spinner::onTurn)
            .Method("Turn", &Spinner::Turn);
        WriteLevel(assets.Path());
        Engine::AssetDatabase::Global().Open(assets.Path().string());
    }
};

// The level template, loaded on first use (it is not held, so the load benchmark can unload it).
Engine::Prefab& Level() {
    // Runs once, on the first call from either benchmark; later calls only ask the database for
    // the asset.
    static Setup setup;
    Engine::ContentErrors errors;
    return *static_cast<Engine::Prefab*>(
        Engine::AssetDatabase::Global().LoadAsset("Levels/Level", Engine::AssetKind::Template, errors));
}

void BM_InstantiateLevel(benchmark::State& state) {
    Engine::Prefab& level = Level();
    Engine::Runtime runtime;
    for (auto _ : state) {
        Engine::GameObject* instance = Engine::Instantiate(level);
        benchmark::DoNotOptimize(instance);
        // Destroying the instance stays out of the measured time, and doing it in each iteration
        // keeps the scene from growing as the run goes on.
        state.PauseTiming();
        Engine::Object::DestroyImmediate(instance);
        state.ResumeTiming();
    }
    state.counters["objects"] = level.nodeCount();
    // The flags multiply the node count by the iterations, divide by the time and invert the
    // result, which gives seconds per object. With 1000 iterations in 0.5 s, 501 * 1000 / 0.5 is
    // about a million objects per second, or about 1 microsecond each.
    state.counters["per_object"] = benchmark::Counter(
        level.nodeCount(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateLevel)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelTemplate(benchmark::State& state) {
    // Called for its setup, which opens the database used below; the returned template is not
    // needed.
    Level();
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    for (auto _ : state) {
        Engine::ContentErrors errors;
        benchmark::DoNotOptimize(assets.LoadAsset("Levels/Level", Engine::AssetKind::Template, errors));
        state.PauseTiming();
        // Drops the template so that the next iteration has to load it again; the timer is paused,
        // so unloading does not count.
        assets.UnloadUnusedAssets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevelTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
