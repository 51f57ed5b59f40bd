#pragma once
// Picks the fluid step's team size by measuring: the step runs on the current team, now and then
// on a larger or a smaller one for a few steps, and the team whose typical step was fastest per
// particle is kept. The team never changes the results, only their speed.
//
//   Engine::Fluid::TeamTuner tuner;
//   tuner.Reset(count / 1250, pool.ThreadCount());
//   pool.LimitTeam(tuner.Team());  ... the step ...  tuner.Record(seconds, count);
//
// The median of a window of steps stands for a team: a step the system delays says little about
// the team, and the fastest step would favour a large team whose steps scatter when other work takes
// its cores. Times are per particle, so a slowly changing count compares fairly. A probe's window
// sits between two windows of the kept team and must beat the better of them: a scene whose steps
// get cheaper or dearer as it moves then favours no team. Probes alternate between larger and
// smaller; each that loses doubles the wait before the next, so a settled team pays for probes less
// and less often, and each that wins tries the next team along.
#include <array>

namespace Engine::Fluid {

class TeamTuner {
public:
    /// Steps measured for each team in a comparison.
    static constexpr int kWindow = 8;

    /// Starts over on `start` threads, choosing among 1 .. most.
    void Reset(int start, int most);
    /// Threads for the next step.
    int Team() const { return _phase == Phase::Probe ? _candidate : _team; }
    /// Reports the wall time of the step just run on Team() threads with `particles` particles.
    void Record(double seconds, int particles);

private:
    enum class Phase { Kept, Probe, Recheck };

    int Neighbour(int direction) const;
    double WindowMedian() const;
    void EndKeptWindow(double median);
    void EndRecheckWindow(double median);

    int _most = 1;
    int _team = 1;       ///< the team kept
    int _candidate = 1;  ///< the team being probed
    Phase _phase = Phase::Kept;
    int _direction = 1;   ///< +1: the next probe tries a larger team, -1 a smaller one
    int _wait = 0;        ///< steps of the kept team between probes
    int _untilProbe = 0;  ///< steps of the kept team before the next probe
    int _stepsInWindow = 0;
    std::array<double, kWindow> _window{};  ///< seconds per particle of the current window's steps
    double _kept = 0.0;                     ///< the kept team's median in its last window
    double _probe = 0.0;                    ///< the probed team's median, waiting for the recheck
};

}  // namespace Engine::Fluid
