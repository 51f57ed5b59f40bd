#pragma once
// Makes a level's honey with as many particles as the draw quality's particle share allows, each
// carrying proportionally more honey, so the level pays the same and a full vacuum holds the same
// honey. The fluid emitter on its object is a nozzle that does not recycle; its content counts are
// honey units (one particle each at full share). When the object wakes, it scales the emitter's
// capacity, pre-fill and rate by the share and makes the fluid's particles larger (the pre-filled
// column with them), so the honey fills the pool as deep and as wide as at full share and the vacuum
// reaches it as soon; list it before the FluidEmitter, which makes its actor from those settings as it
// is enabled. A share that changes later leaves the honey already made as it is and pours the rest at
// the new share (the particles keep their size): the stream stops once that share's particles are out
// and leaves the slots the old share had over unused.
//
//   { "type": "HoneySource" }, { "type": "FluidEmitter", "settings": { "capacity": 400, ... } }
//   int units = Brisklet::Game::HoneySource::UnitsOf(emitter, entry.indexInActor);
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/vacuum/HoneyPortions.h"

namespace Engine {
class FluidEmitter;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class HoneySource final : public Engine::Behaviour {
public:
    /// Registers the (fieldless) type with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Honey units the particle in a slot of an emitter carries: one unless a HoneySource makes its honey.
    static int UnitsOf(const Engine::FluidEmitter* emitter, int slot);
    /// Particles of an emitter alive plus those it will still pour; zero once it has emptied for good.
    static int RemainingParticlesOf(const Engine::FluidEmitter& emitter);
    /// Honey units of an emitter alive plus those still to pour.
    static int RemainingUnitsOf(const Engine::FluidEmitter& emitter);

    void Awake() override;
    void FixedUpdate() override;

private:
    /// Makes the particles of the emitter's fluid larger by the cube root of 1 / share, so its fewer
    /// particles fill the same room, unless the fluid is in use already; returns the factor applied.
    float GrowParticles(float share) const;
    /// Slots of the emitter's actor used so far (a nozzle without recycling uses them in order).
    int UsedSlots() const;
    int RemainingParticles() const;
    int RemainingUnits() const;

    Engine::Ref<Engine::FluidEmitter> _emitter;
    std::optional<HoneyPortions> _portions;  ///< set once the emitter's settings are scaled
    float _rateAtFullShare = 0.0f;           ///< the content's rate, in particles a second at a share of 1
};

}  // namespace Brisklet::Game
