#pragma once
// A vacuum in a weightless fluid: honey pots (volume emitters of eight particles) far from the
// vacuum's report-only collider, so that no real contact touches it and tests hand the vacuum
// the contacts they want through the solver's own report.
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "game/vacuum/ParticleKiller.h"
#include "tests/game/GameplayFixture.h"

namespace VacuumTest {

class VacuumScene : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Engine::GameObject* level = Engine::GameObject::Create("Level");
        solver = level->AddComponent<Engine::FluidSolver>();
        solver->settings.particleRadius = 0.05f;
        solver->settings.gravity = {0.0f, 0.0f, 0.0f};
        pot = AddPot("HoneyPot", {0.0f, 1.0f, 0.0f});
        wall = Engine::GameObject::Create("Wall")->AddComponent<Engine::FluidCollider>();
        wall->transform().SetPosition({-5.0f, 1.0f, 0.0f});
        wall->isSolid = false;

        Engine::GameObject* nozzle = Engine::GameObject::Create("Vacuum", nullptr, false);
        nozzle->transform().SetPosition({5.0f, 1.0f, 0.0f});
        mouth = nozzle->AddComponent<Engine::FluidCollider>();
        mouth->isSolid = false;
        mouth->shape = Engine::Fluid::ColliderShape::Sphere(0.2f);
        vacuum = nozzle->AddComponent<ParticleKiller>();
        vacuum->fluidSolver = solver;
        honeyEffect = Engine::GameObject::Create("HoneyEffect", &nozzle->transform());
        vacuum->honeyEffect = honeyEffect;
        nozzle->SetActive(true);
        runtime.Step();  // the pots fill and the colliders get their handles
    }

    /// A pot of eight particles at position.
    Engine::FluidEmitter* AddPot(const char* name, Engine::Vector3 position) {
        Engine::GameObject* go = Engine::GameObject::Create(name, nullptr, false);
        go->transform().SetPosition(position);
        auto* emitter = go->AddComponent<Engine::FluidEmitter>();
        emitter->settings.shape = Engine::Fluid::EmitterShape::Volume;
        emitter->settings.volumeHalfExtents = {0.1f, 0.1f, 0.1f};
        emitter->settings.capacity = 8;
        emitter->settings.speed = 0.0f;
        go->SetActive(true);
        return emitter;
    }

    /// The solver's handle of a fluid collider, or -1.
    int HandleOf(const Engine::FluidCollider* collider) const {
        for (int h = 0; h < solver->Simulation().Colliders().Size(); ++h)
            if (solver->ColliderOf(h) == collider) return h;
        return -1;
    }
    /// The simplex indices of the particles an emitter owns, at most count of them.
    std::vector<int> SimplicesOf(const Engine::FluidEmitter* emitter, int count = 1000) const {
        std::vector<int> out;
        std::span<const int> simplices = solver->Simplices();
        for (size_t s = 0; s < simplices.size() && static_cast<int>(out.size()) < count; ++s)
            if (solver->ParticleActors()[static_cast<size_t>(simplices[s])].actor == emitter->Actor())
                out.push_back(static_cast<int>(s));
        return out;
    }
    /// Contacts of the given simplices with one collider at one distance.
    std::vector<Engine::Fluid::Contact> Contacts(const std::vector<int>& simplices,
                                                 const Engine::FluidCollider* with,
                                                 float distance = 0.0005f) const {
        std::vector<Engine::Fluid::Contact> out;
        for (int s : simplices) {
            Engine::Fluid::Contact contact;
            contact.distance = distance;
            contact.particleSimplex = s;
            contact.colliderHandle = HandleOf(with);
            out.push_back(contact);
        }
        return out;
    }
    /// Hands contacts to the vacuum through the solver's report, as a simulation step does.
    void Report(const std::vector<Engine::Fluid::Contact>& contacts) {
        solver->collisionEvent.Raise(*solver, contacts);
    }
    /// Touches the first count particles of the pot with the vacuum's collider.
    void Suck(int count, Engine::FluidEmitter* from = nullptr) {
        Report(Contacts(SimplicesOf(from ? from : pot, count), mouth));
    }

    Engine::FluidSolver* solver = nullptr;
    Engine::FluidEmitter* pot = nullptr;
    Engine::FluidCollider* wall = nullptr;
    Engine::FluidCollider* mouth = nullptr;
    ParticleKiller* vacuum = nullptr;
    Engine::GameObject* honeyEffect = nullptr;
};

}  // namespace VacuumTest
