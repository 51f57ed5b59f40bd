#pragma once
// A component with an enabled flag that receives the engine's moments.
//
// The moments, in the order the engine calls them:
//
//  Awake        once, when the component exists on an object that is active in
//               the hierarchy: at once when added or instantiated into an active
//               object (every component of an instantiated tree is created before
//               any Awake runs), else when the object is first activated. A
//               disabled component still gets Awake. One the ready check refuses
//               (SetReadyCheck: a required field empty) gets neither Awake nor
//               OnEnable and is disabled.
//  OnEnable     right after Awake when enabled, and on every later transition to
//               "enabled and active in the hierarchy".
//  Start        once, at the beginning of the first frame after the component was
//               first enabled, before its first FixedUpdate/Update, and only while
//               it is enabled (a component disabled before then starts when it is
//               next enabled).
//  FixedUpdate  every fixed step (Time::fixedDeltaTime), before the physics step.
//  OnTrigger*/OnCollision*  after the physics step of that fixed step.
//  Update       every frame, after input is read.
//  LateUpdate   every frame, after routines and tweens.
//  OnDisable    on every transition out of "enabled and active in the hierarchy",
//               including destruction of an enabled, active component.
//  OnDestroy    once, when destroyed, if it had received Awake.
//
// Components of an object are visited in the order they were added; objects of
// a hierarchy parent first (pre-order). Activating calls Awake then OnEnable per
// component before moving to the next one.
//
// Frame order (Runtime::Step): scene loads that completed -> pending Starts ->
// fixed steps (FixedUpdate, then the services' fixed step: physics, fluid,
// contacts) -> input -> Update -> routines -> tweens -> LateUpdate -> render ->
// end of frame (deferred destruction, replacing scene loads, prefs flush).
//
// Routines (see Routine.h) run on a host behaviour: StartRoutine runs the routine
// at once until its first wait; the engine resumes it once per frame after
// Update. A routine ends when its host is destroyed or its host object is
// deactivated, not when the host is merely disabled.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
class Collision;

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    /// Enables or disables; calls OnEnable/OnDisable exactly on the transitions.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    Behaviour* AsBehaviour() override { return this; }

    /// Runs routine now until its first wait, then once per frame; it ends with this host.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionStay(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    /// The window gained (true) or lost (false) focus.
    virtual void OnApplicationFocus(bool) {}

    /// A check that runs before a behaviour's Awake and before each OnEnable: one it refuses gets neither
    /// and is disabled instead (the check logs why). The content layer installs one that refuses empty
    /// required fields; nullptr removes it.
    using ReadyCheck = bool (*)(Behaviour& behaviour);
    static void SetReadyCheck(ReadyCheck check);

protected:
    Behaviour() = default;

private:
    friend class Component;
    friend class GameObject;
    friend class Runtime;
    void RefreshState();  // applies Awake/OnEnable/OnDisable for the current flags
    // Runs one moment of a destruction (OnDisable through RefreshState, or OnDestroy); an exception from
    // it is logged with this component's type and object names, and the destruction goes on.
    void RunDestroyMoment(const char* moment, void (Behaviour::*call)());

    bool _enabled = true;
    bool _awoken = false;
    bool _on = false;  // OnEnable called and OnDisable not yet
    bool _started = false;
    bool _destroying = false;
    bool _refused = false;  // the ready check refused its Awake or OnEnable; enabling again asks it again
    int32_t _updateSlot = -1;
};

}  // namespace Engine
