/*
 * Drives the engine one frame at a time and owns what a frame touches: services, the list of
 * enabled behaviours, queued starts and destroys, and running routines. Step advances the clock
 * and then runs starts, fixed steps, updates, routines, late updates, rendering, deferred
 * destruction and scene replacement in a set order, with service hooks in between. User callbacks
 * may change these lists while they are being walked, so walks go by index, removals leave holes
 * or flags, and compaction waits until a walk has ended.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

Runtime* g_current = nullptr;
// Slack in seconds for rounding in accumulated frame times. A wait until 0.1 ends in a frame whose
// time reads 0.099995, where a bare comparison would cost one more frame.
constexpr double TimeTolerance = 1e-5;

bool WaitIsOver(Routine::promise_type& p) {
    switch (p.waitKind) {
        case Routine::WaitKind::None:
            return true;
        case Routine::WaitKind::GameTime:
            return Time::time() + TimeTolerance >= p.waitUntil;
        case Routine::WaitKind::RealTime:
            return Time::realtimeSinceStartup() + TimeTolerance >= p.waitUntil;
        case Routine::WaitKind::Frame:
            // Strictly greater: a waitUntil of 10 resumes in frame 11, not in frame 10.
            return static_cast<double>(Time::frameCount()) > p.waitUntil;
        case Routine::WaitKind::Condition:
            // An empty condition counts as met, so it cannot block the routine.
            return !p.condition || p.condition();
        case Routine::WaitKind::Child:
            return false;
    }
    return true;
}

// Rethrows the stored exception, because an exception_ptr gives no other access to its type or
// message. A null host just leaves the object's name out.
void LogRoutineException(const std::exception_ptr& error, const Behaviour* host) {
    std::string where = host ? " on '" + host->gameObject().name() + "'" : "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Routine" + where + " ended by an exception: " + e.what());
    } catch (...) {
        Log::Error("Routine" + where + " ended by an unknown exception");
    }
}

}  // namespace

Runtime::Runtime(const RuntimeSettings& settings) : _settings(settings) {
    if (g_current) Log::Error("A second Runtime was created while one is live; the newer one takes over");
    g_current = this;
    Time::Reset();
    Time::SetFixedDeltaTime(settings.fixedDeltaTime);
    Input::Reset();
    Random::InitState(settings.seed);
    _enabled.reserve(1024);
    _routines.reserve(256);
}

// Services get Shutdown while scenes still exist, and stay allocated while CloseAll destroys
// objects whose callbacks may use them. Frames that are still alive are destroyed before the
// services too, since their locals are destructed at that point.
Runtime::~Runtime() {
    for (auto& entry : _services) entry.service->Shutdown();
    SceneManager::CloseAll();
    for (auto& entry : _routines) DestroyRoutineFrame(entry);
    _routines.clear();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!_services.empty()) _services.pop_back();
    // Leaves the pointer alone if a newer Runtime has taken over.
    if (g_current == this) g_current = nullptr;
}

Runtime* Runtime::Current() {
    return g_current;
}

void Runtime::Start() {
    Application::RunStartupHooks(StartupMoment::BeforeFirstSceneLoad);
    if (SceneManager::sceneCountInBuildSettings() > 0) {
        SceneManager::LoadScene(0);
        // LoadScene only records the request, so it is carried out here; otherwise the after hooks
        // would run before the scene is open.
        SceneManager::ProcessReplacingLoad();
    }
    Application::RunStartupHooks(StartupMoment::AfterFirstSceneLoad);
}

void Runtime::AddService(std::type_index type, std::unique_ptr<RuntimeService> service) {
    _services.push_back({type, std::move(service)});
    // A stable sort keeps services of equal Order in creation order. The entries hold pointers, so
    // references handed out by Service stay valid when entries move.
    std::stable_sort(_services.begin(), _services.end(), [](const ServiceEntry& a, const ServiceEntry& b) {
        return a.service->Order() < b.service->Order();
    });
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Runtime::StepSeconds(float seconds) {
    // The small margin absorbs rounding. With frames of 0.25 s, asking for 0.9 s runs four frames,
    // because only whole frames are stepped.
    float start = Time::realtimeSinceStartup();
    while (Time::realtimeSinceStartup() - start + 1e-6f < seconds) Step();
}

void Runtime::Step(float frameSeconds) {
    Time::BeginFrame(frameSeconds);
    SceneManager::ProcessAsyncOperations();
    // Comes after the async loads so that behaviours they queue get Start before their first
    // Update.
    RunStarts();
    RunFixedSteps();
    Input::BeginFrame();
    // Indexed because a service may create another one on first use, which can reallocate the
    // vector and would invalidate iterators.
    for (size_t i = 0; i < _services.size(); ++i) _services[i].service->BeforeUpdate();
    ForEachStarted([](Behaviour& b) { b.Update(); });
    ResumeRoutines();
    for (size_t i = 0; i < _services.size(); ++i) _services[i].service->AfterRoutines();
    ForEachStarted([](Behaviour& b) { b.LateUpdate(); });
    for (size_t i = 0; i < _services.size(); ++i) _services[i].service->Render();
    // Follows Render, so an object destroyed without delay during Update is still there for this
    // frame's drawing.
    RunPendingDestroys();
    SceneManager::ProcessReplacingLoad();
    for (size_t i = 0; i < _services.size(); ++i) _services[i].service->EndOfFrame();
}

void Runtime::RunStarts() {
    // Starts queued by a Start run in the same pass.
    for (size_t i = 0; i < _pendingStarts.size(); ++i) {
        Behaviour* b = _pendingStarts[i].get();
        // Destroyed, already started or switched-off behaviours are skipped, and the clear below
        // drops them. One that was off starts only if it is queued again.
        if (!b || b->_started || !b->_on) continue;
        // Set before the call, so a second queue entry for the same behaviour does not run Start
        // twice.
        b->_started = true;
        b->Start();
    }
    _pendingStarts.clear();
}

void Runtime::RunFixedSteps() {
    // Runs no step, one or several per frame, depending on how much time is due. Starts are run
    // within each step, so a behaviour enabled in one step can take part in the next.
    while (Time::FixedStepDue()) {
        Time::BeginFixedStep();
        RunStarts();
        ForEachStarted([](Behaviour& b) { b.FixedUpdate(); });
        float dt = Time::fixedDeltaTime();
        for (size_t i = 0; i < _services.size(); ++i) _services[i].service->FixedStep(dt);
        Time::EndFixedStep();
    }
}

template <class F>
void Runtime::ForEachStarted(F&& call) {
    // A counter and not a flag, because a callback may begin another walk, for example through
    // SendApplicationFocus. Slots must not move until the outermost walk ends.
    ++_enabledIteration;
    // Behaviours enabled during the pass are appended and not started yet, so they wait for the next frame.
    for (size_t i = 0; i < _enabled.size(); ++i) {
        Behaviour* b = _enabled[i];
        if (b && b->_started) call(*b);
    }
    --_enabledIteration;
    CompactEnabled();
}

void Runtime::RegisterEnabled(Behaviour* behaviour) {
    // Remembering the slot lets UnregisterEnabled find the entry without a search. The behaviour
    // must not be registered already, or its older entry would lose its slot.
    behaviour->_updateSlot = static_cast<int32_t>(_enabled.size());
    _enabled.push_back(behaviour);
}

void Runtime::UnregisterEnabled(Behaviour* behaviour) {
    int32_t slot = behaviour->_updateSlot;
    // The slot is -1 after a removal, so a repeated call ends here and does not count a second
    // hole.
    if (slot < 0 || slot >= static_cast<int32_t>(_enabled.size()) || _enabled[slot] != behaviour) return;
    _enabled[slot] = nullptr;
    behaviour->_updateSlot = -1;
    ++_enabledHoles;
    CompactEnabled();
}

void Runtime::CompactEnabled() {
    // Only once holes are half the list: compacting on every removal made tearing down n
    // behaviours cost n squared (the walks skip holes).
    if (_enabledIteration > 0 || _enabledHoles == 0 || _enabledHoles * 2 < _enabled.size()) return;
    size_t write = 0;
    for (size_t read = 0; read < _enabled.size(); ++read) {
        Behaviour* b = _enabled[read];
        if (!b) continue;
        // Each survivor moves down in order and its slot is updated with it; a stale slot would
        // make the next UnregisterEnabled miss it.
        b->_updateSlot = static_cast<int32_t>(write);
        _enabled[write++] = b;
    }
    _enabled.resize(write);
    _enabledHoles = 0;
}

void Runtime::QueueStart(Behaviour* behaviour) {
    _pendingStarts.emplace_back(behaviour);
}

void Runtime::QueueDestroy(Object* object, float delaySeconds) {
    // Stores a handle, so an object that dies earlier, or is queued twice, simply fails to resolve
    // later. Negative delays count as zero.
    _pendingDestroys.push_back({object->handle(), Time::time() + std::max(delaySeconds, 0.0f)});
}

void Runtime::RunPendingDestroys() {
    if (_pendingDestroys.empty()) return;
    float now = Time::time();
    // Split out the due ones first: destruction callbacks may queue more.
    _dueDestroys.clear();
    // Entries not yet due slide down over the due ones in place, keeping their order. Anything
    // queued by the callbacks below waits for the next frame, even with no delay.
    size_t keep = 0;
    for (size_t i = 0; i < _pendingDestroys.size(); ++i) {
        if (_pendingDestroys[i].dueTime <= now + TimeTolerance) {
            _dueDestroys.push_back(_pendingDestroys[i]);
        } else {
            _pendingDestroys[keep++] = _pendingDestroys[i];
        }
    }
    _pendingDestroys.resize(keep);
    for (const PendingDestroy& due : _dueDestroys)
        if (Object* object = Object::Resolve(due.object)) Object::DestroyImmediate(object);
    _dueDestroys.clear();
}

void Runtime::SendApplicationFocus(bool focused) {
    // Enabled behaviours whose Start has not run yet do not receive this.
    ForEachStarted([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

// ---- routines ----

RoutineHandle Runtime::StartRoutine(Behaviour* host, Routine routine) {
    if (!routine.valid()) return {};
    // Ids start at 1, which leaves 0 in _runningRoutine to mean that none is running.
    uint64_t id = _nextRoutineId++;
    _routines.push_back({id, routine.Release(), Ref<Behaviour>(host), false});
    size_t index = _routines.size() - 1;
    // A copy, because the body runs at once up to its first wait and may start routines that
    // reallocate _routines.
    RoutineEntry entry = _routines[index];
    bool finished = ResumeEntry(entry);
    // Dead entries are dropped by the next routine pass; indices stay stable until then.
    if (finished || _routines[index].stopped) DestroyRoutineFrame(_routines[index]);
    return {id};
}

bool Runtime::ResumeEntry(RoutineEntry& entry) {
    // Resume the innermost routine of the chain; a finished child resumes its parent at once.
    Routine::Handle leaf = entry.handle;
    while (leaf.promise().waitKind == Routine::WaitKind::Child && leaf.promise().child &&
           !leaf.promise().child.done())
        leaf = leaf.promise().child;
    Routine::Handle top = entry.handle;
    const Behaviour* host = entry.host.get();
    // A routine body can start another routine, which nests this call, so the outer id is saved
    // and put back afterwards.
    uint64_t previous = std::exchange(_runningRoutine, entry.id);
    leaf.resume();
    _runningRoutine = previous;
    if (!top.done()) return false;
    if (std::exception_ptr error = top.promise().exception) LogRoutineException(error, host);
    return true;
}

void Runtime::ResumeRoutines() {
    _resumingRoutines = true;
    size_t count = _routines.size();  // routines started this frame wait for the next one
    for (size_t i = 0; i < count; ++i) {
        if (_routines[i].stopped || !_routines[i].handle) continue;
        Behaviour* host = _routines[i].host.get();
        // A destroyed host or inactive object ends the routine for good; it is not paused.
        // Switching off only the behaviour is not checked here.
        if (!host || !host->gameObject().activeInHierarchy()) {
            DestroyRoutineFrame(_routines[i]);
            continue;
        }
        Routine::Handle leaf = _routines[i].handle;
        while (leaf.promise().waitKind == Routine::WaitKind::Child && leaf.promise().child)
            leaf = leaf.promise().child;
        if (!WaitIsOver(leaf.promise())) continue;
        // The entry may move if the routine starts others: work on a copy of what is needed.
        RoutineEntry entry = _routines[i];
        bool finished = ResumeEntry(entry);
        // The stopped flag is read from the list, not the copy, because Stop marks the list's
        // entry when a routine stops itself.
        if (finished || _routines[i].stopped) DestroyRoutineFrame(_routines[i]);
    }
    _resumingRoutines = false;
    CompactRoutines();
}

void Runtime::DestroyRoutineFrame(RoutineEntry& entry) {
    entry.stopped = true;
    if (entry.handle) {
        Routine::Handle handle = entry.handle;
        // Cleared before destroy, since destructors of the frame's locals may call back into the
        // runtime and must not find a handle that is being destroyed.
        entry.handle = {};
        handle.destroy();
    }
}

void Runtime::CompactRoutines() {
    _routines.erase(
        std::remove_if(_routines.begin(), _routines.end(), [](const RoutineEntry& e) { return !e.handle; }),
        _routines.end());
}

void Runtime::Stop(RoutineEntry& entry) {
    // A routine that is running now is destroyed once it next waits.
    if (entry.id == _runningRoutine) {
        // Destroying a coroutine that is not suspended is undefined, so this only sets a flag,
        // which StartRoutine or ResumeRoutines acts on when the resume returns.
        entry.stopped = true;
    } else {
        DestroyRoutineFrame(entry);
    }
}

void Runtime::StopRoutine(RoutineHandle handle) {
    for (auto& entry : _routines)
        if (entry.id == handle.id) Stop(entry);
}

void Runtime::StopRoutinesOf(const Behaviour* host) {
    for (auto& entry : _routines)
        if (entry.handle && entry.host.get() == host) Stop(entry);
}

bool Runtime::IsRoutineRunning(RoutineHandle handle) const {
    for (const auto& entry : _routines)
        if (entry.id == handle.id) return entry.handle && !entry.stopped;
    return false;
}

size_t Runtime::routineCount() const {
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                             [](const RoutineEntry& e) { return e.handle && !e.stopped; }));
}

}  // namespace Engine
