#pragma once
// Menu<>: the non-generic base of every menu, the type MenuManager holds.
//
// Concrete menus derive from Menu<T> (Menu.h), which supplies OnOpen and OnClose.
#include "engine/core/Behaviour.h"

namespace Brisklet::Tavoro::Common {

template <class T = void>
class Menu;

/// A full-screen panel that MenuManager shows and hides.
template <>
class Menu<void> : public Engine::Behaviour {
public:
    /// Runs after the menu's scene object was activated by the manager.
    virtual void OnOpen() = 0;
    /// Runs after the menu's scene object was deactivated by the manager.
    virtual void OnClose() = 0;
};

}  // namespace Brisklet::Tavoro::Common
