#pragma once
// Menu<T>: base of a concrete menu T, with class-level Open and Close.
//
//   class WinCanvas : public Menu<WinCanvas> {};
//   Menu<WinCanvas>::Open();      // through MenuManager: the open menu closes first
//   winCanvas->OpenEvent.AddListener([](WinCanvas& menu) { ... });
//
// One menu per type is registered; a second one of the same type removes its
// component when created. A concrete menu registers its designer event lists
// with RegisterMenuFields:
//
//   Menu<WinCanvas>::RegisterMenuFields(registry.Component<WinCanvas>("WinCanvas"));
#include <type_traits>

#include "engine/content/EventList.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Ref.h"
#include "framework/flow/MenuBase.h"
#include "framework/flow/MenuManager.h"

namespace Brisklet::Tavoro::Common {

template <class T>
class Menu : public Menu<void> {
public:
    /// Invoked with the menu itself when it opens (designer-wired).
    Engine::EventList<T&> OpenEvent;
    /// Invoked with the menu itself when it closes (designer-wired).
    Engine::EventList<T&> CloseEvent;

    /// Adds the OpenEvent and CloseEvent fields to the registration of T.
    static Engine::TypeBuilder<T> RegisterMenuFields(Engine::TypeBuilder<T> builder) {
        return builder.Field("OpenEvent", &Menu<T>::OpenEvent).Field("CloseEvent", &Menu<T>::CloseEvent);
    }

    /// The registered menu of type T, searched for in the loaded scenes (inactive included) when there is
    /// none.
    static T* Instance() {
        if (!_instance) _instance = Engine::GameObject::FindObjectOfType<T>(true);
        return _instance.get();
    }
    /// Opens the menu of type T through the menu manager.
    static void Open() {
        if (MenuManager* manager = MenuManager::Instance()) manager->OpenMenu(Instance());
    }
    /// Closes the open menu through the menu manager, if there is one.
    static void Close() {
        if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(Instance());
    }

    void OnOpen() override { OpenEvent.Invoke(*Self()); }
    void OnClose() override { CloseEvent.Invoke(*Self()); }

    void Awake() override {
        static_assert(std::is_base_of_v<Menu<T>, T>, "T must derive from Menu<T>");
        if (_instance && _instance != Self()) {
            Destroy(this);
            return;
        }
        _instance = Self();
    }
    void OnDestroy() override {
        OpenEvent.RemoveAllListeners();
        CloseEvent.RemoveAllListeners();
    }

private:
    T* Self() { return static_cast<T*>(this); }

    static inline Engine::Ref<T> _instance;
};

}  // namespace Brisklet::Tavoro::Common
