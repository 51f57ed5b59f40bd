// A level's honey at each draw quality: the source makes the quality's share of particles, the vacuum
// collects the same honey from them (one report a unit), the level is won once they are gone, a share
// that changes during the pour keeps the honey already made and the sum, and a particle worth more
// than the room left fills the vacuum.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/DrawQuality.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/vacuum/HoneyPortions.h"
#include "game/vacuum/HoneySource.h"
#include "tests/game/vacuum/VacuumScene.h"

namespace {

namespace Game = Brisklet::Game;
using Game::HoneySource;
using GameplayTest::EventRecorder;

constexpr int kLongestPour = 50 * 20;  // frames

class HoneySourceTest : public VacuumTest::VacuumScene {
protected:
    void TearDown() override {
        Engine::DrawQuality::Reset();
        VacuumScene::TearDown();
    }

    /// A hive of the given honey, a fifth of it pre-filled, pouring in half-second gulps at the current
    /// share, floating away from the vacuum.
    Engine::FluidEmitter* AddHive(int units, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create("Hive", parent, false);
        go->transform().SetPosition({0.0f, 3.0f, 0.0f});
        go->AddComponent<HoneySource>();
        auto* emitter = go->AddComponent<Engine::FluidEmitter>();
        emitter->settings.capacity = units;
        emitter->settings.prefill = units / 5;
        emitter->settings.rate = 40.0f;
        emitter->settings.pourTime = 0.5f;
        emitter->settings.restTime = 0.5f;
        emitter->settings.nozzleRadius = 0.2f;
        emitter->settings.volumeCentre = {0.0f, 0.0f, -1.0f};
        go->SetActive(true);
        return emitter;
    }
    /// Steps until the hive has poured all it will; false when it is still pouring after kLongestPour.
    bool PourOut(const Engine::FluidEmitter& hive) {
        for (int frame = 0; frame < kLongestPour; ++frame) {
            runtime.Step();
            if (HoneySource::RemainingParticlesOf(hive) == hive.ActiveCount()) return true;
        }
        return false;
    }
    /// Every particle of the hive touches the vacuum, then they are removed.
    void VacuumAll(Engine::FluidEmitter* hive) {
        Suck(100000, hive);
        runtime.StepSeconds(0.6f);
    }

    EventRecorder<Game::CollectedHoneyEvent> collected;
    EventRecorder<Game::FullEvent> full;
    EventRecorder<Game::WinStateEvent> won;
};

struct QualityCase {
    float share;
    int particles, prefilled;
};

class HoneyAtEachQuality : public HoneySourceTest, public ::testing::WithParamInterface<QualityCase> {};

INSTANTIATE_TEST_SUITE_P(Tiers, HoneyAtEachQuality,
                         ::testing::Values(QualityCase{1.0f, 130, 26}, QualityCase{0.75f, 98, 20},
                                           QualityCase{0.5f, 65, 13}));

TEST_P(HoneyAtEachQuality, MakesItsShareOfParticlesAndTheVacuumCollectsAllTheHoney) {
    constexpr int kUnits = 130;
    const QualityCase c = GetParam();
    Engine::DrawQuality::Set("test", 1.0f, c.share);
    Engine::FluidEmitter* hive = AddHive(kUnits);
    Engine::Ref<Engine::GameObject> hiveObject = &hive->gameObject();
    EXPECT_EQ(hive->settings.prefill, c.prefilled);
    runtime.Step();
    EXPECT_EQ(hive->ActiveCount(), c.prefilled);
    EXPECT_EQ(HoneySource::RemainingUnitsOf(*hive), kUnits);

    ASSERT_TRUE(PourOut(*hive));
    EXPECT_EQ(hive->ActiveCount(), c.particles);
    EXPECT_EQ(HoneySource::RemainingUnitsOf(*hive), kUnits);
    vacuum->honeyMaxCapacity = 1000;
    VacuumAll(hive);
    EXPECT_EQ(vacuum->collectedHoneyAmount, kUnits) << "the same honey, so the same dollars";
    EXPECT_EQ(collected.Count(), kUnits) << "one report a unit: the backpack fills by the honey";
    EXPECT_EQ(won.Count(), 1);
    runtime.Step();
    EXPECT_EQ(hiveObject.get(), nullptr) << "the emptied hive is destroyed";
}

TEST_F(HoneySourceTest, ANewShareDuringThePourKeepsTheHoneyMadeAndTheLevelStillEmpties) {
    constexpr int kUnits = 200;
    Engine::FluidEmitter* hive = AddHive(kUnits);
    runtime.StepSeconds(1.2f);  // the pre-filled 40, the first gulp of 20 and the start of the second
    const int made = hive->ActiveCount();
    ASSERT_GT(made, 40);
    ASSERT_LT(made, kUnits);
    Engine::DrawQuality::Set("low", 0.5f, 0.5f);
    runtime.Step();
    EXPECT_EQ(HoneySource::RemainingUnitsOf(*hive), kUnits) << "the bar stays where it was";
    EXPECT_EQ(HoneySource::RemainingParticlesOf(*hive),
              made + Game::HoneyPortions::ParticlesFor(kUnits - made, 0.5f));

    ASSERT_TRUE(PourOut(*hive));
    EXPECT_GT(hive->Actor()->PendingCount(), 0) << "the slots the first share had over stay unused";
    EXPECT_EQ(hive->ActiveCount(), made + Game::HoneyPortions::ParticlesFor(kUnits - made, 0.5f));
    vacuum->honeyMaxCapacity = 1000;
    VacuumAll(hive);
    EXPECT_EQ(vacuum->collectedHoneyAmount, kUnits);
    EXPECT_EQ(won.Count(), 1) << "won with slots left unused";
}

TEST_F(HoneySourceTest, FewerParticlesAreLargerSoTheHoneyFillsAsMuchRoomUnlessTheFluidWasInUse) {
    Engine::DrawQuality::Set("low", 0.5f, 0.5f);
    const float grown = std::cbrt(2.0f);
    Engine::GameObject* pool = Engine::GameObject::Create("Pool", nullptr, false);
    auto* fluid = pool->AddComponent<Engine::FluidSolver>();
    fluid->settings.particleRadius = 0.05f;
    Engine::FluidEmitter* hive = AddHive(100, &pool->transform());
    pool->SetActive(true);
    EXPECT_FLOAT_EQ(fluid->Simulation().Settings().particleRadius, 0.05f * grown);
    // The column of 0.5 m half extents at (0, 0, -1) from the nozzle: as many lattice places, its foot kept.
    EXPECT_FLOAT_EQ(hive->settings.volumeHalfExtents.x, 0.5f * grown);
    EXPECT_FLOAT_EQ(hive->settings.volumeHalfExtents.y - hive->settings.volumeCentre.y, 0.5f);
    EXPECT_FLOAT_EQ(hive->settings.rate, 20.0f);

    // The scene's fluid has stepped: its particles keep their size, and so does the second hive's column.
    Engine::GameObject* level = &solver->gameObject();
    Engine::FluidEmitter* late = AddHive(100, &level->transform());
    EXPECT_FLOAT_EQ(solver->Simulation().Settings().particleRadius, 0.05f);
    EXPECT_FLOAT_EQ(solver->settings.particleRadius, 0.05f);
    EXPECT_FLOAT_EQ(late->settings.volumeHalfExtents.x, 0.5f);
    EXPECT_EQ(late->settings.capacity, 50) << "still half the particles";
}

TEST_F(HoneySourceTest, AParticleWorthMoreThanTheRoomLeftFillsTheVacuum) {
    Engine::DrawQuality::Set("low", 0.5f, 0.5f);
    Engine::FluidEmitter* hive = AddHive(100);
    runtime.Step();  // the pre-filled 10 particles of two units
    vacuum->honeyMaxCapacity = 15;
    Suck(9, hive);
    EXPECT_EQ(vacuum->collectedHoneyAmount, 15) << "the eighth particle's second unit is lost";
    EXPECT_TRUE(vacuum->IsFull());
    EXPECT_EQ(vacuum->interactedParticle, 8) << "eight captured; the report stops at the ninth: full";
    EXPECT_EQ(full.Count(), 1);
}

}  // namespace
