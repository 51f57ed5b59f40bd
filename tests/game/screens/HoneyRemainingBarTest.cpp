// The honey bar on the game screen: its fill is the level source's honey left (in the pool and still
// to pour) over the most it had, empty exactly when the source is, and it follows a new level's source.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/ui/Image.h"
#include "game/screens/HoneyRemainingBar.h"
#include "tests/game/support/GameFixture.h"

namespace {

using namespace Brisklet::Game;

class HoneyRemainingBarTest : public GameTest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::GameObject::Create("Fluid")->AddComponent<Engine::FluidSolver>()->settings.gravity = {};
        Engine::GameObject* bar = Engine::GameObject::Create("HoneyBar", &screen->transform());
        fill = bar->AddComponent<Engine::Image>();
        fill->type = Engine::ImageType::Filled;
        bar->AddComponent<HoneyRemainingBar>()->fillImage = fill;
    }

    /// A level's source: a hive of capacity particles, prefill of them laid at start, pouring at rate.
    Engine::FluidEmitter* AddSource(int capacity, int prefill, float rate) {
        Engine::GameObject* go = Engine::GameObject::Create("Source", nullptr, false);
        auto* source = go->AddComponent<Engine::FluidEmitter>();
        source->settings.capacity = capacity;
        source->settings.prefill = prefill;
        source->settings.rate = rate;
        source->settings.volumeHalfExtents = {0.5f, 0.5f, 0.5f};
        go->SetActive(true);
        return source;
    }

    static void RemoveAlive(Engine::FluidEmitter& source, int count) {
        for (int slot = 0; slot < source.settings.capacity && count > 0; ++slot)
            if (source.RemoveParticle(slot)) --count;
    }

    Engine::Image* fill = nullptr;
};

TEST_F(HoneyRemainingBarTest, FillIsTheHoneyLeftInThePoolAndStillToPour) {
    Engine::FluidEmitter* source = AddSource(40, 20, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

    RemoveAlive(*source, 10);
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);

    // The pool vacuumed dry while the hive still holds half its honey.
    RemoveAlive(*source, 10);
    Step();
    EXPECT_EQ(source->ActiveCount(), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);

    // Pouring moves honey from the hive to the pool: the bar stays where it is.
    source->Actor()->SetRate(100.0f);
    StepSeconds(0.5f);
    EXPECT_GT(source->ActiveCount(), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
}

TEST_F(HoneyRemainingBarTest, EmptiesWithItsSourceAndFollowsTheNextLevelsSource) {
    Engine::FluidEmitter* first = AddSource(10, 10, 0.0f);
    Step();
    RemoveAlive(*first, 10);
    Step();
    EXPECT_EQ(first->RemainingCount(), 0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);

    Engine::Object::Destroy(&first->gameObject());
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f) << "no source, no honey";

    Engine::FluidEmitter* next = AddSource(30, 30, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    RemoveAlive(*next, 3);
    Step();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.9f) << "measured against the new source's own budget";
}

}  // namespace
