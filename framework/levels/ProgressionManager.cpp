/*
 * Turns the end of a level into stored progress and a LevelCompletedEvent. The first bootstrap
 * pass publishes the manager in the locator, and the second starts listening for completed loads.
 * Each such load clears the handled flag, which HandleLevelComplete checks and normally sets again
 * before it writes progress and emits the event.
 */
#include "framework/levels/ProgressionManager.h"

#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelCompletedEvent.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/prefs/PrefsGateway.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

namespace {
using Progress = Core::PrefsGateway::LevelManagement;
}  // namespace

ProgressionManager::~ProgressionManager() {
    // The bus needs its config module for every operation, so without one the listener stays
    // behind and its static forwarder finds no manager to call.
    if (EventBus::EventBusConfigModule::TryGetInstance()) _loadCompleted.Disable();
}

bool ProgressionManager::HasAnyProgressionData() {
    return Progress::LastSuccessfulLevelIndex.HasValue() || Progress::DidCompleteAtLeastOnce.HasValue();
}

void ProgressionManager::Init() {
    SingletonModule::Init();
    // Instance() throws when nothing is registered, so the locator must be listed before this
    // module in the ModuleRegistry.
    LevelServiceLocator::Instance().RegisterActiveProgressionManager(this);
}

void ProgressionManager::InitSecondPass() {
    SingletonModule::InitSecondPass();
    // One left behind by an earlier manager (its bus config died first) is replaced, not doubled.
    _loadCompleted.Disable();
    _loadCompleted.Enable();
}

void ProgressionManager::OnLevelLoadComplete(Engine::Object*, const Events::LevelLoadCompletedEvent&) {
    _didHandleCompleteForCurrentLevel = false;
}

void ProgressionManager::OnLevelLoadCompleteOfInstance(Engine::Object* sender,
                                                       const Events::LevelLoadCompletedEvent& e) {
    if (ProgressionManager* manager = TryGetInstance()) manager->OnLevelLoadComplete(sender, e);
}

void ProgressionManager::HandleLevelComplete(bool isSuccess, const LevelCompleteOptions& options) {
    const LevelServiceLocator& locator = LevelServiceLocator::Instance();
    const ILevelLoader& loader = *locator.ActiveLoader();
    // An explicit option wins; otherwise the checks are off in the editor, where repeated
    // completions go through.
    const bool safetyChecks = options.canPerformSafetyChecks.value_or(!Engine::Application::isEditor());
    if (safetyChecks) {
        if (!loader.HasFirstLevelOfTheSessionLoaded()) {
            Engine::Log::Error("ProgressionManager: Cannot handle level complete, no levels are loaded yet!");
            return;
        }
        if (_didHandleCompleteForCurrentLevel) {
            Engine::Log::Warning("ProgressionManager: Complete of level " +
                                 std::to_string(loader.CurrentLevelIndex()) + " already handled! Ignoring.");
            return;
        }
    }
    if (options.canSetWasLatestCompleteASuccess) _wasLatestCompleteASuccess = isSuccess;
    const int levelIndex = options.levelIndexOverride.value_or(loader.CurrentLevelIndex());
    const int virtualLevelIndex =
        options.virtualLevelIndexOverride.value_or(loader.VirtualCurrentLevelIndex());
    // An override naming another level leaves the flag alone: with level 4 loaded, completing
    // index 2 still lets level 4 be completed.
    if (options.canSetDidHandleCompleteForCurrentLevel && levelIndex == loader.CurrentLevelIndex())
        _didHandleCompleteForCurrentLevel = true;
    if (isSuccess) {
        if (options.canSetLastSuccessfulLevelIndex) Progress::LastSuccessfulLevelIndex.SetValue(levelIndex);
        if (options.canSetLastSuccessfulVirtualLevelIndex)
            Progress::LastSuccessfulVirtualLevelIndex.SetValue(virtualLevelIndex);
        // Indices start at zero, so with 10 levels only index 9 sets this; earlier levels need not
        // have been won.
        if (options.canSetDidCompleteAtLeastOnce && levelIndex == locator.ActiveDatabase()->LevelCount() - 1)
            Progress::DidCompleteAtLeastOnce.SetValue(true);
    }
    // Emitted for failures too, and after the writes, so listeners already read the new progress.
    EventBus::EventBus<Events::LevelCompletedEvent>::Emit(
        this, Events::LevelCompletedEvent(levelIndex, virtualLevelIndex, isSuccess, options.score));
}

void ProgressionManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Configuration<ProgressionManager>(TypeName);
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
