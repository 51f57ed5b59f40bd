#pragma once
// The frame loop. One runtime exists at a time; it owns the scenes, the
// behaviour lists, the routine scheduler and the services.
//
//   Engine::Runtime runtime({.frameTime = 1.0f / 50.0f});   // headless, deterministic
//   auto* go = Engine::GameObject::Create("Player");
//   runtime.StepFrames(50);                                  // one second of game time
//
// The order of one frame is documented in Behaviour.h.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

class Behaviour;

struct RuntimeSettings {
    float frameTime = 1.0f / 60.0f;       ///< seconds per Step() in headless runs
    float fixedDeltaTime = 1.0f / 50.0f;  ///< the fixed step
    uint64_t seed = 1;                    ///< seeds Random
    bool headless = true;                 ///< no window: nothing touches video or GL
};

class Runtime {
public:
    explicit Runtime(const RuntimeSettings& settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The live runtime, or nullptr.
    static Runtime* Current();

    /// Runs the before-first-scene hooks, opens the scene at build index 0 (if any), runs the after hooks.
    void Start();
    /// One frame of settings.frameTime seconds.
    void Step() { Step(_settings.frameTime); }
    /// One frame of the given real duration (the windowed loop passes measured time).
    void Step(float frameSeconds);
    void StepFrames(int frames);
    /// Steps whole frames until at least seconds of real frame time have passed.
    void StepSeconds(float seconds);
    const RuntimeSettings& settings() const { return _settings; }

    /// The service of type T, made on first use.
    template <class T>
    T& Service() {
        if (T* existing = FindService<T>()) return *existing;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddService(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    /// The service of type T if it exists.
    template <class T>
    T* FindService() const {
        for (const auto& entry : _services)
            if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.service.get());
        return nullptr;
    }

    /// Sends OnApplicationFocus to every enabled behaviour.
    void SendApplicationFocus(bool focused);

    // Behaviour bookkeeping, used by Behaviour and GameObject.
    void RegisterEnabled(Behaviour* behaviour);
    void UnregisterEnabled(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(Object* object, float delaySeconds);

    // Routines.
    RoutineHandle StartRoutine(Behaviour* host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Behaviour* host);
    bool IsRoutineRunning(RoutineHandle handle) const;
    size_t routineCount() const;

private:
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<RuntimeService> service;
    };
    struct RoutineEntry {
        uint64_t id;
        Routine::Handle handle;
        Ref<Behaviour> host;
        bool stopped;
    };
    struct PendingDestroy {
        ObjectHandle object;
        float dueTime;
    };

    void AddService(std::type_index type, std::unique_ptr<RuntimeService> service);
    void RunStarts();
    void RunFixedSteps();
    template <class F>
    void ForEachStarted(F&& call);
    void CompactEnabled();
    void ResumeRoutines();
    bool ResumeEntry(RoutineEntry& entry);
    void CompactRoutines();
    void RunPendingDestroys();
    void DestroyRoutineFrame(RoutineEntry& entry);
    void Stop(RoutineEntry& entry);

    RuntimeSettings _settings;
    std::vector<ServiceEntry> _services;
    std::vector<Behaviour*> _enabled;  // OnEnable'd behaviours; holes are nullptr
    int _enabledIteration = 0;
    size_t _enabledHoles = 0;
    std::vector<Ref<Behaviour>> _pendingStarts;
    std::vector<Ref<Behaviour>> _startsInProgress;
    std::vector<RoutineEntry> _routines;
    bool _resumingRoutines = false;
    uint64_t _nextRoutineId = 1;
    uint64_t _runningRoutine = 0;
    std::vector<PendingDestroy> _pendingDestroys;
    std::vector<PendingDestroy> _dueDestroys;
};

}  // namespace Engine
