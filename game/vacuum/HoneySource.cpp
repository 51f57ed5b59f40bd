/*
 * Scales a nozzle emitter once in Awake, then steers its pouring in each fixed step. Awake sets
 * the unit budget in _portions before the emitter has an actor; FixedUpdate spreads the unpoured
 * honey anew when the share changes and limits the rate to the slots left. The static queries
 * serve callers that hold just an emitter, and fall back to one unit a particle or the emitter's
 * own count where no budget was set.
 */
#include "game/vacuum/HoneySource.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/ui/DrawQuality.h"

namespace Brisklet::Game {

void HoneySource::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<HoneySource>("HoneySource").Inherit<Engine::Behaviour>();
}

void HoneySource::Awake() {
    Engine::FluidEmitter* emitter = GetComponent<Engine::FluidEmitter>();
    if (!emitter) return;
    Engine::Fluid::EmitterSettings& settings = emitter->settings;
    // Slots must be used once and in order for a slot number to tell its units, and an existing
    // actor is too late to scale. Returning here leaves _portions empty, which the static queries
    // check.
    if (settings.shape != Engine::Fluid::EmitterShape::Nozzle || settings.recycle || emitter->Actor()) {
        Engine::Log::Warning("HoneySource: '" + gameObject().name() +
                             "' needs a nozzle without recycling listed after it; its honey keeps one "
                             "particle a unit");
        return;
    }
    const float share = Engine::DrawQuality::particleShare();
    _emitter = emitter;
    _portions.emplace(settings.capacity, share);
    // Kept unscaled, because FixedUpdate multiplies it by the latest share each time.
    _rateAtFullShare = settings.rate;
    // Capacity and pre-fill are rounded separately, so the minimum keeps the pre-filled block
    // within the slots that carry honey. A capacity of 400 and a pre-fill of 100 become 200 and 50
    // at a share of 0.5.
    settings.prefill = std::min(HoneyPortions::ParticlesFor(settings.prefill, share), _portions->SlotLimit());
    settings.capacity = _portions->SlotLimit();
    settings.rate *= share;
    // The pre-filled column keeps its lattice places at the larger spacing, and its bottom where it was.
    const float grown = GrowParticles(share);
    // The block grows about its centre, so the centre rises by the added half height: 2 grows to
    // 2.52 at a factor of 1.26, and a lift of 0.52 leaves the bottom in place.
    settings.volumeCentre.y += (grown - 1.0f) * settings.volumeHalfExtents.y;
    settings.volumeHalfExtents = settings.volumeHalfExtents * grown;
}

float HoneySource::GrowParticles(float share) const {
    Engine::FluidSolver* solver = _emitter->solver.get();
    if (!solver) solver = GetComponentInParent<Engine::FluidSolver>();
    if (!solver || share >= 1.0f) return 1.0f;
    const float content = solver->settings.particleRadius;
    // Volume goes with the cube of the radius: at a share of 0.5 the factor is about 1.26, and
    // half the particles, each with twice the volume, fill the same room.
    const float grown = std::cbrt(1.0f / share);
    solver->settings.particleRadius = content * grown;
    // The simulation's own settings show whether the new radius took effect. If not, the setting
    // is put back so the two agree, and the factor of 1 leaves the pre-filled block unscaled.
    if (solver->Simulation().Settings().particleRadius == solver->settings.particleRadius) return grown;
    solver->settings.particleRadius = content;  // its particles were made: they keep their size
    Engine::Log::Warning("HoneySource: the fluid of '" + gameObject().name() +
                         "' was in use before it woke; its fewer particles keep their size");
    return 1.0f;
}

void HoneySource::FixedUpdate() {
    const Engine::FluidEmitter* emitter = _emitter.get();
    Engine::Fluid::Emitter* actor = emitter ? emitter->Actor() : nullptr;
    if (!actor || !_portions) return;
    const int used = UsedSlots();
    const float share = Engine::DrawQuality::particleShare();
    // The pre-filled block is laid in the first step at the share the level was made at.
    if (share != _portions->Share() && used > 0) _portions->Reshare(used, share, actor->Capacity() - used);
    // Never more particles in a step than the share leaves to come (a step pours rate x step, rounded down).
    const int toCome = std::max(0, _portions->SlotLimit() - used);
    // The lower rate wins: 3 slots to come and a step of 0.02 s allow at most 150 particles a
    // second, and no slots to come give a rate of 0, which ends the stream.
    actor->SetRate(std::min(_rateAtFullShare * _portions->Share(),
                            static_cast<float>(toCome) / Engine::Time::fixedDeltaTime()));
}

int HoneySource::UsedSlots() const {
    const Engine::Fluid::Emitter* actor = _emitter ? _emitter->Actor() : nullptr;
    return actor ? actor->Capacity() - actor->PendingCount() : 0;
}

int HoneySource::RemainingParticles() const {
    // Slots past SlotLimit are left out: they stay unused after a change to a smaller share, and
    // counting them would keep an emptied source above zero.
    return _emitter->ActiveCount() + std::max(0, _portions->SlotLimit() - UsedSlots());
}

int HoneySource::RemainingUnits() const {
    const Engine::Fluid::Emitter* actor = _emitter->Actor();
    if (!actor) return 0;
    const int used = UsedSlots();
    // Unpoured honey comes from the runs; poured honey is added slot by slot, skipping slots whose
    // particle is gone.
    int units = _portions->UnitsFrom(used);
    for (int slot = 0; slot < used; ++slot)
        if (actor->ParticleIndex(slot) >= 0) units += _portions->UnitsOf(slot);
    return units;
}

namespace {

// The source that spreads an emitter's honey, or nullptr when its particles carry a unit each.
const HoneySource* SpreadingSource(const Engine::FluidEmitter* emitter) {
    return emitter ? emitter->GetComponent<HoneySource>() : nullptr;
}

}  // namespace

int HoneySource::UnitsOf(const Engine::FluidEmitter* emitter, int slot) {
    const HoneySource* source = SpreadingSource(emitter);
    return source && source->_portions ? source->_portions->UnitsOf(slot) : 1;
}

int HoneySource::RemainingParticlesOf(const Engine::FluidEmitter& emitter) {
    const HoneySource* source = SpreadingSource(&emitter);
    return source && source->_portions && emitter.Actor() ? source->RemainingParticles()
                                                          : emitter.RemainingCount();
}

int HoneySource::RemainingUnitsOf(const Engine::FluidEmitter& emitter) {
    const HoneySource* source = SpreadingSource(&emitter);
    return source && source->_portions ? source->RemainingUnits() : emitter.RemainingCount();
}

}  // namespace Brisklet::Game
