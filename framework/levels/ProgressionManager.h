#pragma once
// Records how the current level ended (once per level), stores the player's
// progress on a win and announces LevelCompletedEvent. The loader reads that
// progress at the next start to choose the first level and the level order.
//
//   LevelServiceLocator::Instance().ActiveProgressionManager()->HandleLevelComplete(true);
//
// Every completed load (reloads included) opens the new level for one completion.
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/Subscriptions.h"
#include "framework/levels/LevelCompleteOptions.h"
#include "framework/modules/SingletonModule.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement {

class ProgressionManager final : public ModuleManagement::SingletonModule<ProgressionManager> {
public:
    /// Registers the configuration asset with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The type's simple name.
    static constexpr const char* TypeName = "ProgressionManager";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/ProgressionManager";

    /// A completion was recorded for the level now loaded.
    bool DidHandleCompleteForCurrentLevel() const { return _didHandleCompleteForCurrentLevel; }
    /// The latest recorded completion was a success.
    bool WasLatestCompleteASuccess() const { return _wasLatestCompleteASuccess; }
    /// Removes the load-completed listener added in the second pass.
    ~ProgressionManager() override;

    /// Stored progress exists: a level was won, or the last level was completed.
    static bool HasAnyProgressionData();

    /// Records the end of a level: stores progress on a success and emits LevelCompletedEvent. With safety
    /// checks, a call before the first load or a second call for the same level is refused with a log line.
    void HandleLevelComplete(bool isSuccess, const LevelCompleteOptions& options = {});

protected:
    void Init() override;
    void InitSecondPass() override;

private:
    void OnLevelLoadComplete(Engine::Object* sender, const Events::LevelLoadCompletedEvent& e);
    /// The bus listener: forwards to the live manager, so a listener left behind by a destroyed one is
    /// harmless.
    static void OnLevelLoadCompleteOfInstance(Engine::Object* sender,
                                              const Events::LevelLoadCompletedEvent& e);
    /// The managers' one listener of completed loads: it has no target, so it is one for the process.
    static inline EventBus::Subscriptions<&ProgressionManager::OnLevelLoadCompleteOfInstance> _loadCompleted;

    bool _didHandleCompleteForCurrentLevel = false;
    bool _wasLatestCompleteASuccess = false;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
