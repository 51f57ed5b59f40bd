#pragma once
// Owns the game scene's menus and keeps at most one of them open.
//
// When created it hides every menu of `menus` and, if `hasInitialMenu`, opens
// the one at `initialMenuIndex`. Game code opens menus through Menu<T>::Open.
//
//   MenuManager::Instance()->OpenMenu(winCanvas);   // closes the open menu first
#include <vector>

#include "engine/core/Ref.h"
#include "framework/flow/MenuBase.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

class MenuManager : public Engine::Behaviour {
public:
    /// Registers the component and the Menu base its menus share with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Every menu the manager controls (designer-set).
    std::vector<Engine::Ref<Menu<>>> menus;
    /// Whether a menu is opened when the manager is created (designer-set).
    bool hasInitialMenu = false;
    /// Index in `menus` of the menu opened at creation (designer-set).
    int initialMenuIndex = 0;

    /// The registered manager, searched for in the loaded scenes (inactive included) when there is none.
    static MenuManager* Instance();

    /// Opens menu, closing the open one first; nothing if it is already open or menu is empty.
    void OpenMenu(Menu<>* menu);
    /// Closes the open menu, whichever it is; nothing when no menu is open.
    void CloseMenu(Menu<>* menu);
    /// The open menu, or nullptr.
    Menu<>* ActiveMenu() const { return _activeMenu.get(); }

    void Awake() override;

private:
    void OpenMenuInternal(Menu<>& menu);
    void CloseMenuInternal();

    static inline Engine::Ref<MenuManager> _instance;
    Engine::Ref<Menu<>> _activeMenu;
};

}  // namespace Brisklet::Tavoro::Common
