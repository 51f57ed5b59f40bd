/*
 * Turns level events into progression calls on the analytics SDK. Awake decides whether this copy
 * runs, and the enable and disable steps do nothing until it has. From a start to its completion
 * the level's index is kept in one field, so that a disable in between can close the level as
 * failed.
 */
#include "sdk/AnalyticsWrapper.h"

#include <cstdio>
#include <cstdlib>

#include "engine/content/TypeRegistry.h"
#include "sdk/WrapperCreation.h"
#include "sdk/adapters/SdkAdapters.h"

namespace Brisklet::SDK {

namespace {

using Tavoro::Common::LevelStartEvent;
using Tavoro::Common::LevelManagement::Events::LevelCompletedEvent;

}  // namespace

// Index 11 becomes 12 and gives "level_012"; index -3 becomes -2 and gives "level_-002".
std::string AnalyticsWrapper::ProgressionName(int levelIndex) {
    // The width counts digits only, so the sign goes before them; 64 bits keep INT_MAX + 1 whole.
    const long long number = static_cast<long long>(levelIndex) + 1;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%s%03lld", number < 0 ? "-" : "", std::llabs(number));
    return std::string("level_") + digits;
}

void AnalyticsWrapper::Awake() {
    GlobalSingleton::Awake();
    if (!ContinueCreation(*this, enableInEditor)) return;
    Engine::Instantiate(analyticsSdkTemplate);
    SdkAdapters::Analytics().Initialize();
    // Set last, so a copy that stopped above neither subscribes nor reports a failed level.
    _running = true;
}

void AnalyticsWrapper::OnEnable() {
    if (!_running) return;
    _subscriptions.Enable();
}

void AnalyticsWrapper::OnDisable() {
    if (!_running) return;
    _subscriptions.Disable();
    // Index 0 is a real level and -1 means none is open. The reset below keeps a second disable
    // from reporting the same level again.
    if (_uncompletedLevelIndex >= 0) {
        FireProgressionEvent(ProgressionStatus::Fail, _uncompletedLevelIndex);
        _uncompletedLevelIndex = -1;
    }
}

void AnalyticsWrapper::OnLevelStart(Engine::Object*, const LevelStartEvent& e) {
    _uncompletedLevelIndex = e.LevelIndex;
    FireProgressionEvent(ProgressionStatus::Start, e.LevelIndex);
}

void AnalyticsWrapper::OnLevelCompleted(Engine::Object*, const LevelCompletedEvent& e) {
    _uncompletedLevelIndex = -1;
    FireProgressionEvent(e.IsSuccess() ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                         e.LevelIndex());
}

void AnalyticsWrapper::FireProgressionEvent(ProgressionStatus status, int levelIndex) {
    SdkAdapters::Analytics().NewProgressionEvent(status, ProgressionName(levelIndex));
}

void AnalyticsWrapper::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<AnalyticsWrapper>("AnalyticsWrapper")
        .Inherit<Engine::Behaviour>()
        .Field("analyticsSdkTemplate", &AnalyticsWrapper::analyticsSdkTemplate)
        .Field("enableInEditor", &AnalyticsWrapper::enableInEditor);
}

}  // namespace Brisklet::SDK
