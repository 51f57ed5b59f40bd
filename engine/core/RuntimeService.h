#pragma once
// An engine subsystem driven by the frame loop (physics, fluid, tweens, UI
// events, rendering, the prefs store). Services are owned by the Runtime, made on
// first use with Runtime::Service<T>(), and called in ascending Order() within
// each phase.
namespace Engine {

class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    /// Position among services in each phase; lower runs first.
    virtual int Order() const { return 0; }
    /// After every FixedUpdate of a fixed step; dt is the step.
    virtual void FixedStep(float /*dt*/) {}
    /// After input is latched, before Update.
    virtual void BeforeUpdate() {}
    /// After routines, before LateUpdate (tweens).
    virtual void AfterRoutines() {}
    /// After LateUpdate (drawing).
    virtual void Render() {}
    /// After deferred destruction at the end of the frame (flushing stores).
    virtual void EndOfFrame() {}
    /// Before the runtime destroys the scenes at shutdown.
    virtual void Shutdown() {}
};

}  // namespace Engine
