#pragma once
// Menu<T>: base of a concrete menu T, with class-level Open and Close.
//
//   class WinCanvas : public Menu<WinCanvas> {};
//   Menu<WinCanvas>::Open();      // through MenuManager: the open menu closes first
//   winCanvas->OpenEvent.push_back([](WinCanvas& menu) { ... });
//
// One menu per type is registered; a second one of the same type removes its
// component when created.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/flow/MenuBase.h"
#include "framework/flow/MenuManager.h"

namespace Brisklet::Tavoro::Common {

template <class T>
class Menu : public Menu<void> {
public:
    /// Listeners of one menu event, called with the menu itself.
    using EventList = std::vector<std::function<void(T&)>>;

    /// Invoked when the menu opens.
    EventList OpenEvent;
    /// Invoked when the menu closes.
    EventList CloseEvent;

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

    void OnOpen() override { Invoke(OpenEvent); }
    void OnClose() override { Invoke(CloseEvent); }

    void Awake() override {
        static_assert(std::is_base_of_v<Menu<T>, T>, "T must derive from Menu<T>");
        if (_instance && _instance != Self()) {
            Destroy(this);
            return;
        }
        _instance = Self();
    }
    void OnDestroy() override {
        OpenEvent.clear();
        CloseEvent.clear();
    }

private:
    T* Self() { return static_cast<T*>(this); }
    void Invoke(const EventList& event) {
        for (const auto& listener : event) listener(*Self());
    }

    static inline Engine::Ref<T> _instance;
};

}  // namespace Brisklet::Tavoro::Common
