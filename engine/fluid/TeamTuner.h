#pragma once
// Picks the fluid step's team size, and whether its threads spin long between loops, by measuring:
// the step runs on the current setting, now and then on a larger or a smaller team or with the other
// spin for a few steps, and the setting whose typical step was fastest per particle is kept. Neither
// changes the results, only their speed.
//
//   Engine::Fluid::TeamTuner tuner;
//   tuner.Reset(count / 1250, pool.ThreadCount());
//   pool.LimitTeam(tuner.Team());  pool.SetLongSpin(tuner.LongSpin());
//   ... the step ...  tuner.Record(seconds, count);
//
// The median of a window of steps stands for a setting: a step the system delays says little about
// it, and the fastest step would favour a large team whose steps scatter when other work takes its
// cores. Times are per particle, so a slowly changing count compares fairly. A probe's window sits
// between two windows of the kept setting and must beat the better of them: a scene whose steps get
// cheaper or dearer as it moves then favours none. Probes take turns: the other spin, a larger team,
// the other spin again, a smaller team. Each that loses doubles the wait before the next, so a settled
// tuner pays for probes less and less often; a larger or smaller team that wins tries the next team
// along. A long spin pays where the cores are free and costs where other work wants them, which only
// a measurement tells.
#include <array>

namespace Engine::Fluid {

class TeamTuner {
public:
    /// Steps measured for each setting in a comparison.
    static constexpr int kWindow = 8;

    /// Starts over on `start` threads with the long spin, choosing among 1 .. most threads.
    void Reset(int start, int most);
    /// Threads for the next step.
    int Team() const { return Current().team; }
    /// Whether the threads spin long between the next step's loops.
    bool LongSpin() const { return Current().longSpin; }
    /// Reports the wall time of the step just run with Team() and LongSpin(), with `particles` particles.
    void Record(double seconds, int particles);

private:
    struct Setting {
        int team = 1;
        bool longSpin = false;
        bool operator==(const Setting&) const = default;
    };
    enum class Phase { Kept, Probe, Recheck };
    /// What a probe changes, in the order probes take turns.
    enum class Change { LargerTeam, SpinAfterLarger, SmallerTeam, SpinAfterSmaller };
    static constexpr int kChanges = 4;

    const Setting& Current() const { return _phase == Phase::Probe ? _candidate : _kept; }
    Setting Changed(Change change) const;
    double WindowMedian() const;
    void EndKeptWindow(double median);
    void EndRecheckWindow(double median);

    int _most = 1;
    Setting _kept;       ///< the setting kept
    Setting _candidate;  ///< the setting being probed
    Phase _phase = Phase::Kept;
    Change _next = Change::SpinAfterSmaller;  ///< what the next probe changes
    int _wait = 0;                            ///< steps of the kept setting between probes
    int _untilProbe = 0;                      ///< steps of the kept setting before the next probe
    int _stepsInWindow = 0;
    std::array<double, kWindow> _window{};  ///< seconds per particle of the current window's steps
    double _keptMedian = 0.0;               ///< the kept setting's median in its last window
    double _probeMedian = 0.0;              ///< the probed setting's median, waiting for the recheck
};

}  // namespace Engine::Fluid
