#pragma once
// Starts the analytics SDK and reports level progression to it: a level start
// as "start", a completion as "complete" or "fail", and a level started and not
// completed as "fail" when the wrapper is disabled (at shutdown). Progression
// names are "level_" and the database index plus one in at least three digits.
// A global singleton: one instance, kept across scene loads.
//
//   AnalyticsWrapper::ProgressionName(0);    // "level_001"
//   AnalyticsWrapper::ProgressionName(999);  // "level_1000"
#include <string>

#include "engine/content/GlobalSingleton.h"
#include "engine/content/Prefab.h"
#include "framework/events/LevelCompletedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/events/Subscriptions.h"
#include "sdk/adapters/IAnalyticsSdk.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::SDK {

class AnalyticsWrapper : public Engine::GlobalSingleton<AnalyticsWrapper> {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::Prefab>
        analyticsSdkTemplate;     ///< the SDK's settings template, instantiated before it starts
    bool enableInEditor = false;  ///< when false, removes itself inside the editor

    /// The progression name of a database index: "level_" + (index + 1), zero-padded to three digits.
    static std::string ProgressionName(int levelIndex);

    /// Singleton step, editor check, then instantiates the settings template and starts the SDK.
    void Awake() override;
    /// Listens to level starts, then to level completions.
    void OnEnable() override;
    /// Stops listening and reports a started, uncompleted level as failed.
    void OnDisable() override;

    /// Remembers the level as started and reports the start.
    void OnLevelStart(Engine::Object* sender, const Tavoro::Common::LevelStartEvent& e);
    /// Forgets the started level and reports complete (won) or fail (lost).
    void OnLevelCompleted(Engine::Object* sender,
                          const Tavoro::Common::LevelManagement::Events::LevelCompletedEvent& e);

private:
    void FireProgressionEvent(ProgressionStatus status, int levelIndex);

    int _uncompletedLevelIndex = -1;
    bool _running = false;
    Tavoro::Common::EventBus::Subscriptions<&AnalyticsWrapper::OnLevelStart,
                                            &AnalyticsWrapper::OnLevelCompleted>
        _subscriptions{this};
};

}  // namespace Brisklet::SDK
