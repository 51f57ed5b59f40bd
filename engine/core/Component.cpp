/*
 * Carries a behaviour through its moments and ends its life. RefreshState compares the flags with
 * the moments already sent and calls what is due; SetEnabled and the owning GameObject's activity
 * changes both go through it. DestroyNow sends the closing moments itself, then has the GameObject
 * erase the component, whose destructor leaves the type index. Routine calls are forwarded to the
 * current Runtime and do nothing without one.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Demangle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {

Component::~Component() {
    ComponentIndex::Leave(*this);
}

Transform& Component::transform() const {
    return _gameObject->transform();
}

// The _destroying flag goes up before any callback, so a second destroy or a SetEnabled made
// inside OnDisable sends no further moments. RemoveComponent deletes this object, so it has to
// stay the last statement.
void Component::DestroyNow() {
    if (this == &_gameObject->transform()) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject '" + _gameObject->name() +
                   "'");
        return;
    }
    if (Behaviour* behaviour = AsBehaviour()) {
        if (behaviour->_destroying) return;
        behaviour->_destroying = true;
        if (behaviour->_on) {
            behaviour->_on = false;
            if (Runtime* runtime = Runtime::Current()) runtime->UnregisterEnabled(behaviour);
            behaviour->RunDestroyMoment("OnDisable", &Behaviour::OnDisable);
        }
        behaviour->StopAllRoutines();
        if (behaviour->_awoken) behaviour->RunDestroyMoment("OnDestroy", &Behaviour::OnDestroy);
    }
    _gameObject->RemoveComponent(this);
}

void Behaviour::RunDestroyMoment(const char* moment, void (Behaviour::*call)()) {
    try {
        (this->*call)();
    } catch (const std::exception& e) {
        Log::Error(std::string(moment) + " of " + Demangle(typeid(*this).name()) + " on '" +
                   gameObject().name() + "' threw while it was destroyed (destruction goes on): " + e.what());
    } catch (...) {
        Log::Error(std::string(moment) + " of " + Demangle(typeid(*this).name()) + " on '" +
                   gameObject().name() +
                   "' threw an unknown exception while it was destroyed (destruction goes on)");
    }
}

namespace {
Behaviour::ReadyCheck readyCheck = nullptr;
}  // namespace

void Behaviour::SetReadyCheck(ReadyCheck check) {
    readyCheck = check;
}

// Before the first Awake only the flag is stored, and activation reads it later. _refused is
// tested as well because a component refused before Awake is not awoken, yet enabling it must ask
// the check again.
void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_awoken || _refused) RefreshState();
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && gameObject().activeInHierarchy();
}

void Behaviour::RefreshState() {
    if (_destroying) return;
    Runtime* runtime = Runtime::Current();
    GameObject& go = gameObject();
    const bool wakes = go.activeInHierarchy() && !_awoken;
    const bool turnsOn = _enabled && go.activeInHierarchy() && !_on;
    // Asked only when Awake or OnEnable is due. In both cases _on is still false, so a refusal
    // owes no OnDisable.
    _refused = (wakes || turnsOn) && readyCheck && !readyCheck(*this);
    if (_refused) {
        _enabled = false;
        return;
    }
    if (wakes) {
        _awoken = true;
        // The handle is taken first because this may be deleted once Awake returns, and
        // _destroying can only be read if it still resolves.
        ObjectHandle self = handle();
        Awake();
        // Awake may destroy this component or its object at once.
        if (!Object::Resolve(self) || _destroying) return;
    }
    // Computed afresh because Awake may change the flags: if it calls SetEnabled(false), the
    // nested RefreshState finds nothing to send, and here shouldBeOn is false, so OnEnable is
    // skipped.
    bool shouldBeOn = _enabled && go.activeInHierarchy() && _awoken;
    if (shouldBeOn && !_on) {
        // Set before OnEnable runs, so that disabling from inside OnEnable finds _on true and
        // sends the matching OnDisable.
        _on = true;
        if (runtime) {
            runtime->RegisterEnabled(this);
            if (!_started) runtime->QueueStart(this);
        }
        OnEnable();
    } else if (!shouldBeOn && _on) {
        _on = false;
        if (runtime) runtime->UnregisterEnabled(this);
        OnDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Runtime* runtime = Runtime::Current();
    if (!runtime) {
        Log::Error("StartRoutine on '" + gameObject().name() + "' needs a running Runtime");
        return {};
    }
    // Only the object's activity counts here; a disabled behaviour on an active object can still
    // start routines.
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '" + gameObject().name() +
                     "' is inactive");
        return {};
    }
    return runtime->StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Runtime* runtime = Runtime::Current()) runtime->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    if (Runtime* runtime = Runtime::Current()) runtime->StopRoutinesOf(this);
}

}  // namespace Engine
