/*
 * Folds the game's state into one 64-bit number by feeding values to a running hash in a fixed
 * order. The order is part of the result: both the sequence of the Add calls and the order in
 * which objects are found change the hash, so hashes compare only between runs of the same code.
 */
#include "apps/honeyvac/core/GameStateHash.h"

#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/ui/Image.h"
#include "framework/levels/LevelServiceLocator.h"
#include "game/bees/Bee.h"
#include "game/economy/Dollar.h"
#include "game/hazards/HealthBarController.h"
#include "game/player/Player.h"
#include "game/prefs/PrefsEntries.h"

namespace HoneyVac {

namespace {

using Brisklet::Tavoro::Common::LevelManagement::LevelServiceLocator;

// FNV-1a over the bytes of each value: floats go in by their bits, so any difference shows.
class Fnv {
public:
    // Hashes every byte of the value, so T must have no padding, whose bytes could differ between
    // equal values. Even 0.0 and -0.0 give different hashes.
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) _hash = (_hash ^ byte) * 1099511628211ull;
    }
    // Chosen over the template for vectors, so only the three coordinates go in.
    void Add(Engine::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t Value() const { return _hash; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

template <class T>
std::vector<T*> All() {
    std::vector<T*> found;
    Engine::GameObject::FindObjectsOfType(found);
    return found;
}

}  // namespace

uint64_t GameStateHash::Now() {
    Fnv hash;
    const auto* locator = LevelServiceLocator::TryGetInstance();
    // -1 stands for no loaded level, so the hash also works before a loader exists.
    hash.Add(locator && locator->ActiveLoader() ? locator->ActiveLoader()->CurrentLevelIndex() : -1);
    hash.Add(static_cast<int>(Brisklet::Game::PrefsEntries::Coin.Value()));
    for (const auto* player : All<Brisklet::Game::Player>()) hash.Add(player->transform().position());
    for (const auto* health : All<Brisklet::Game::HealthBarController>()) {
        hash.Add(health->isActive);
        hash.Add(health->cooldown ? health->cooldown->fillAmount() : -1.0f);
    }
    const auto dollars = All<Brisklet::Game::Dollar>();
    // The count goes in before the positions, so a position cannot pass from the dollars to the
    // bees unnoticed.
    hash.Add(dollars.size());
    for (const auto* dollar : dollars) hash.Add(dollar->transform().position());
    const auto bees = All<Brisklet::Game::Bee>();
    hash.Add(bees.size());
    for (const auto* bee : bees) hash.Add(bee->transform().position());
    for (auto* solver : All<Engine::FluidSolver>()) {
        const Engine::Fluid::Solver& fluid = solver->Simulation();
        hash.Add(fluid.ParticleCount());
        // Goes by particle index, so the same particles in another order give another hash.
        for (int i = 0; i < fluid.ParticleCount(); ++i) hash.Add(fluid.Position(i));
    }
    return hash.Value();
}

}  // namespace HoneyVac
