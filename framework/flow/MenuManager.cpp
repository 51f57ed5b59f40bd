#include "framework/flow/MenuManager.h"
#include "engine/content/TypeRegistry.h"

#include <utility>

namespace Brisklet::Tavoro::Common {

MenuManager* MenuManager::Instance() {
    if (!_instance) _instance = Engine::GameObject::FindObjectOfType<MenuManager>(true);
    return _instance.get();
}

void MenuManager::Awake() {
    if (_instance && _instance != this) {
        Destroy(this);
        return;
    }
    _instance = this;
    for (size_t i = 0; i < menus.size(); ++i) {
        Menu<>* menu = menus[i].get();
        if (!menu) continue;
        menu->gameObject().SetActive(false);
        // An index outside the list opens nothing: with three menus, an initialMenuIndex of 5
        // never equals i.
        if (hasInitialMenu && static_cast<int>(i) == initialMenuIndex) OpenMenuInternal(*menu);
    }
}

void MenuManager::OpenMenu(Menu<>* menu) {
    if (!menu || _activeMenu == menu) return;
    OpenMenuInternal(*menu);
}

void MenuManager::CloseMenu(Menu<>*) {
    if (_activeMenu) CloseMenuInternal();
}

void MenuManager::OpenMenuInternal(Menu<>& menu) {
    // A CloseEvent may open another menu; that one closes too before this one opens.
    while (_activeMenu && _activeMenu != &menu) CloseMenuInternal();
    if (_activeMenu == &menu) return;  // a CloseEvent opened this very menu
    _activeMenu = &menu;
    menu.gameObject().SetActive(true);
    menu.OnOpen();
}

void MenuManager::CloseMenuInternal() {
    // Cleared before CloseEvent runs, so a menu opened from it is the active one afterwards and the
    // closing menu is not closed a second time.
    Menu<>* menu = std::exchange(_activeMenu, nullptr).get();
    menu->gameObject().SetActive(false);
    menu->OnClose();
}

void MenuManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Menu<>>("Menu").Inherit<Engine::Behaviour>();
    registry.Component<MenuManager>("MenuManager")
        .Inherit<Engine::Behaviour>()
        .Field("menus", &MenuManager::menus)
        .Field("hasInitialMenu", &MenuManager::hasInitialMenu)
        .Field("initialMenuIndex", &MenuManager::initialMenuIndex);
}

}  // namespace Brisklet::Tavoro::Common
