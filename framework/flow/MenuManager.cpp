/*
 * Tracks the open menu in _activeMenu and passes every change through two internal steps, so the
 * old menu is closed before the next one is shown. The public calls filter out empty, repeated and
 * needless requests first.
 */
#include "framework/flow/MenuManager.h"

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
    if (_activeMenu) CloseMenuInternal();
    _activeMenu = &menu;
    menu.gameObject().SetActive(true);
    menu.OnOpen();
}

// Needs an open menu. _activeMenu is cleared last, so ActiveMenu() still returns the closing menu
// during OnClose.
void MenuManager::CloseMenuInternal() {
    Menu<>* menu = _activeMenu.get();
    menu->gameObject().SetActive(false);
    menu->OnClose();
    _activeMenu = nullptr;
}

}  // namespace Brisklet::Tavoro::Common
