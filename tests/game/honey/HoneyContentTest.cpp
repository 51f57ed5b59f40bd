// The game's own honey, loaded from assets/: the source template's pre-filled column slumps slowly
// into a puddle, its fluid refills a hole dug in a resting pool, and every level's source pours
// into its pool without losing a drop, with all its particles and with half of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "apps/common/ContentTypes.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/ui/DrawQuality.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelStartEvent.h"
#include "tests/framework/events/BusFixture.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
using Engine::Vector3;

constexpr float kStep = 0.02f;

class HoneyContent : public ::testing::Test {
protected:
    void SetUp() override {
        HoneyVac::RegisterAllContentTypes();
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) + "/assets"));
    }
    void TearDown() override { Engine::AssetDatabase::Global().Close(); }

    static Engine::GameObject* Spawn(const std::string& path) {
        auto* prefab = Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab ? Engine::Instantiate(*prefab) : nullptr;
    }
    void StepSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) runtime.Step();
    }

    HoneyTest::ConfiguredBus bus;
    Engine::Runtime runtime{{.frameTime = kStep, .fixedDeltaTime = kStep}};
};

/// Top of the honey (particle centre plus radius) above the ground at (x, z), over particles within 0.1 m.
float SurfaceAt(const Engine::Fluid::Solver& fluid, float x, float z) {
    float top = 0.0f;
    for (int i = 0; i < fluid.ParticleCount(); ++i) {
        Vector3 p = fluid.Position(i);
        if ((p.x - x) * (p.x - x) + (p.z - z) * (p.z - z) < 0.01f)
            top = std::max(top, p.y + fluid.Settings().particleRadius);
    }
    return top;
}

struct Span {
    float low = 1e9f, high = 0.0f;
};

/// The lowest and highest surface over a disc, sampled every 0.1 m.
Span SurfaceOver(const Engine::Fluid::Solver& fluid, float radius) {
    Span span;
    for (float x = -radius; x <= radius; x += 0.1f) {
        for (float z = -radius; z <= radius; z += 0.1f) {
            if (x * x + z * z > radius * radius) continue;
            float top = SurfaceAt(fluid, x, z);
            span.low = std::min(span.low, top), span.high = std::max(span.high, top);
        }
    }
    return span;
}

/// Height of the highest particle's top above the ground.
float Top(const Engine::Fluid::Solver& fluid) {
    float top = 0.0f;
    for (int i = 0; i < fluid.ParticleCount(); ++i)
        top = std::max(top, fluid.Position(i).y + fluid.Settings().particleRadius);
    return top;
}

TEST_F(HoneyContent, PrefilledColumnSlumpsSlowlyIntoAPuddle) {
    Engine::GameObject* honey = Spawn("Prefabs/HoneySource");
    ASSERT_NE(honey, nullptr);
    auto* hive = honey->GetComponentInChildren<Engine::FluidEmitter>();
    // Play never starts here, so the hive holds its stream: only the column the level starts with.
    const Engine::Fluid::Solver& fluid = honey->GetComponent<Engine::FluidSolver>()->Simulation();
    const float diameter = 2.0f * fluid.Settings().particleRadius;

    // The column of 0.9 m drops to a mound at once, then the mound sinks slowly (thick): half a second
    // in it stands over two particle diameters, at 1.2 s still over 1.3. Yet it is a liquid: by 3 s it
    // has levelled out to a puddle one particle deep.
    StepSeconds(0.5f);
    ASSERT_EQ(fluid.ParticleCount(), hive->settings.prefill);
    EXPECT_GT(Top(fluid), 2.0f * diameter);
    StepSeconds(0.7f);
    EXPECT_GT(Top(fluid), 1.3f * diameter);
    StepSeconds(1.8f);
    EXPECT_LT(Top(fluid), 1.1f * diameter);
}

TEST_F(HoneyContent, HoleDugInARestingPoolRefillsWithinTwoSeconds) {
    Engine::GameObject* honey = Spawn("Prefabs/HoneySource");
    ASSERT_NE(honey, nullptr);
    auto* solver = honey->GetComponent<Engine::FluidSolver>();
    // The template's fluid and pool, filled two to three particles deep instead of by its hive.
    honey->GetComponentInChildren<Engine::FluidEmitter>()->gameObject().SetActive(false);
    Engine::GameObject* fill = Engine::GameObject::Create("Fill", &honey->transform(), false);
    fill->transform().SetLocalPosition({0.0f, 0.22f, 0.0f});
    auto* block = fill->AddComponent<Engine::FluidEmitter>();
    block->settings.shape = Engine::Fluid::EmitterShape::Volume;
    block->settings.capacity = 2000;
    block->settings.speed = 0.0f;
    block->settings.volumeHalfExtents = {1.6f, 0.22f, 1.6f};
    block->settings.jitter = 0.3f;
    fill->SetActive(true);
    StepSeconds(4.0f);
    const Engine::Fluid::Solver& fluid = solver->Simulation();
    ASSERT_GT(fluid.ParticleCount(), 1200);
    const float level = SurfaceOver(fluid, 0.6f).low;
    ASSERT_GT(level, 0.25f) << "the pool rests two to three particles deep";

    // The vacuum's mouth takes every particle within 0.45 m of the middle, down to the floor.
    for (int i = solver->Simulation().ParticleCount() - 1; i >= 0; --i) {
        Vector3 p = fluid.Position(i);
        if (p.x * p.x + p.z * p.z < 0.45f * 0.45f) solver->Simulation().RemoveParticle(i);
    }
    EXPECT_LT(SurfaceOver(fluid, 0.35f).low, 0.01f) << "the hole reaches the floor";

    // Within 2 s the honey around has flowed in: no point of the dug area is bare (the surface is at
    // least one particle diameter, 0.14 m, up everywhere) and the surface there spans less than
    // 0.16 m. The pool has lost the hole's honey, so its level may be a layer lower there.
    StepSeconds(2.0f);
    const Span hole = SurfaceOver(fluid, 0.35f);
    EXPECT_GT(hole.low, 0.13f);
    EXPECT_LT(hole.high - hole.low, 0.16f);
}

/// Every level template in assets/Levels, so levels added later are checked too.
std::vector<std::string> LevelPaths() {
    std::vector<std::string> paths;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(HONEY_SOURCE_DIR) + "/assets/Levels")) {
        const std::string name = file.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (name.size() > suffix.size() && name.ends_with(suffix))
            paths.push_back("Levels/" + name.substr(0, name.size() - suffix.size()));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A level at a share of honey particles: full, and the lowest draw quality's half (fewer, larger ones).
using LevelAtShare = std::tuple<std::string, float>;

class LevelHoney : public HoneyContent, public ::testing::WithParamInterface<LevelAtShare> {
protected:
    void TearDown() override {
        Engine::DrawQuality::Reset();
        HoneyContent::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelHoney,
                         ::testing::Combine(::testing::ValuesIn(LevelPaths()), ::testing::Values(1.0f, 0.5f)),
                         [](const ::testing::TestParamInfo<LevelAtShare>& level) {
                             const std::string& path = std::get<0>(level.param);
                             return path.substr(path.find('/') + 1) +
                                    (std::get<1>(level.param) < 1.0f ? "_HalfTheParticles" : "");
                         });

// The level is loaded and its play started, but nobody vacuums: every particle of the budget must end
// up in the pool. The pool's walls stand 1.7 m from its middle and 0.45 m high.
TEST_P(LevelHoney, SourcePoursItsWholeBudgetIntoThePoolAndNoneLeavesIt) {
    constexpr float kInner = 1.7f, kWallTop = 0.45f, kSettle = 3.0f, kLongestPour = 90.0f;
    Engine::DrawQuality::Set("test", 1.0f, std::get<1>(GetParam()));
    Engine::GameObject* level = Spawn(std::get<0>(GetParam()));
    ASSERT_NE(level, nullptr);
    auto* source = level->GetComponentInChildren<Engine::FluidEmitter>();
    auto* solver = level->GetComponentInChildren<Engine::FluidSolver>();
    ASSERT_TRUE(source && solver);
    const Engine::Transform* pool = solver->transform().Find("Pool");
    ASSERT_NE(pool, nullptr);
    const int budget = source->settings.capacity;
    const float radius = solver->settings.particleRadius;
    auto escaped = [&] {
        const Engine::Fluid::Solver& fluid = solver->Simulation();
        for (int i = 0; i < fluid.ParticleCount(); ++i) {
            Vector3 p = pool->InverseTransformPoint(fluid.Position(i));
            if (std::fabs(p.x) > kInner || std::fabs(p.z) > kInner || p.y < radius - 0.01f) return i;
        }
        return -1;
    };

    // Behind the start screen only the pre-filled honey lies in the pool; the hive waits for play.
    StepSeconds(1.0f);
    const int laid = source->ActiveCount();
    EXPECT_LE(laid, source->settings.prefill);
    EXPECT_EQ(source->Actor()->PendingCount(), budget - laid);
    Bus::EventBus<Brisklet::Tavoro::Common::LevelStartEvent>::Emit(
        nullptr, Brisklet::Tavoro::Common::LevelStartEvent(0, 0));

    float poured = 0.0f;
    for (; poured < kLongestPour && source->Actor()->PendingCount() > 0; poured += kStep) {
        runtime.Step();
        ASSERT_EQ(source->RemainingCount(), budget) << "at " << poured << " s";
        if (const int out = escaped(); out >= 0) {
            const Vector3 p = pool->InverseTransformPoint(solver->Simulation().Position(out));
            FAIL() << "a particle left the pool after " << poured << " s, at (" << p.x << ", " << p.y << ", "
                   << p.z << ") in the pool's frame (walls at +-" << kInner
                   << "); is the hive over the pool?";
        }
    }
    EXPECT_EQ(source->Actor()->PendingCount(), 0) << "still pouring after " << kLongestPour << " s";
    StepSeconds(kSettle);
    EXPECT_EQ(source->ActiveCount(), budget);
    EXPECT_LT(escaped(), 0);
    const Engine::Fluid::Solver& fluid = solver->Simulation();
    for (int i = 0; i < fluid.ParticleCount(); ++i)
        ASSERT_LT(pool->InverseTransformPoint(fluid.Position(i)).y, kWallTop)
            << "still in the air after the pour";
}

}  // namespace
