#pragma once
// The debug menu: a component on the menu's template, opened by the hidden
// corner trigger of development builds. Its public actions are bound to the
// template's buttons and can be called directly (headless runs, tests). It
// announces itself on the bus when created (DebugMenuOpenedEvent) and when
// destroyed (DebugMenuClosedEvent), with itself as sender and record member.
// In windowed development builds with ImGui, the menu's window (DebugMenuOverlay)
// is drawn while a menu lives, and no ImGui frame runs while none does.
//
//   menu->levelDropdown->SetValue(2);   // the option "3"
//   menu->LoadLevelWithIndex();          // loads level index 2
//   menu->CloseDebugMenu();
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

class DebugMenu : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Dropdown> levelDropdown;  ///< the level list

    /// Whether the game's canvases are shown (process-wide; true at start-up).
    static bool UIEnabled() { return _uiEnabled; }
    /// The menus from Awake to OnDestroy, oldest first.
    static std::span<DebugMenu* const> LiveMenus();

    /// Joins LiveMenus and emits DebugMenuOpenedEvent.
    void Awake() override;
    /// Leaves LiveMenus and emits DebugMenuClosedEvent.
    void OnDestroy() override;

    /// Asks the active loader for the next level.
    void LoadNextLevel();
    /// Asks the active loader to reload the current level.
    void ReloadCurrentLevel();
    /// Loads the level whose one-based number is the selected option's text; nothing without options.
    void LoadLevelWithIndex();
    /// Inverts UIEnabled and enables or disables every canvas on the active scene objects to match.
    void ToggleUI();
    /// Deletes every key of the preferences store (stored progress and coins included).
    void DeleteSaves();
    /// Destroys the menu's scene object.
    void CloseDebugMenu();

    /// Describes the field and the six actions to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Fills the level list once before the first frame: one option per level, texts "1" to LevelCount.
    void Start() override;

private:
    static inline bool _uiEnabled = true;
};

}  // namespace Brisklet::Tavoro::Common
