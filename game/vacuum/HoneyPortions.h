#pragma once
// Spreads a honey source's honey, counted in units (a unit is one particle at the full particle
// share, so level content and prices stay in particles), over the particles the source makes at a
// smaller share. Slots are used in order, so a run of slots made at one share carries the run's units
// in whole numbers per particle (the share's remainders spread between them), adding up exactly. A new
// share keeps what the slots already used carry and spreads the rest of the honey over the slots to come.
//
//   Brisklet::Game::HoneyPortions honey(400, 0.5f);  // 200 particles of 2 units
//   honey.Reshare(120, 0.75f, 80);                    // 120 made; the 160 units left on 80 slots at most
//   collected += honey.UnitsOf(slot);
#include <vector>

namespace Brisklet::Game {

class HoneyPortions {
public:
    /// Particles that carry units of honey at a share of 0..1: the rounded product, one at least while there
    /// is honey, never more than the units.
    static int ParticlesFor(int units, float share);

    /// All the honey (units, 0 or more) on the particles of one share from slot 0.
    HoneyPortions(int units, float share);

    /// From slot used on, the honey the earlier slots do not carry goes on the particles of the new
    /// share, on at most slotsLeft of them.
    void Reshare(int used, float share, int slotsLeft);
    /// Units the particle in a slot carries (1 or more below SlotLimit, 0 from it on).
    int UnitsOf(int slot) const;
    /// Units the slots from used on carry: the honey still to come.
    int UnitsFrom(int used) const;
    /// The slots that carry honey; a source makes no particle from it on.
    int SlotLimit() const;
    /// The share of the latest run.
    float Share() const { return _share; }

private:
    /// Slots from firstSlot on: units spread over particles of them, of which the run keeps the first
    /// kept (fewer once a new share cut it short).
    struct Run {
        int firstSlot;
        int particles;
        int units;
        int kept;
        /// Units of the run's first k particles (of those it keeps).
        int UnitsOfFirst(int k) const;
    };
    std::vector<Run> _runs;  ///< in slot order; a share changes a few times a game, not per frame
    float _share;
};

}  // namespace Brisklet::Game
