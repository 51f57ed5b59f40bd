/*
 * Creates, activates and destroys trees of scene objects. A parent owns its children and a scene
 * owns its roots, so the raw pointers handed out own nothing. A change of activity takes two
 * passes: SetHierarchyFlag updates the cached flags of the subtree, then PropagateActivity sends
 * the moments. Destruction sends its moments to the whole tree before the owner lets go of it.
 * Callbacks can alter the tree during a walk, so the walks go by index.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneStore.h"
#include "engine/core/Transform.h"

namespace Engine {

GameObject::GameObject() {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
    ComponentIndex::Join(*_transform);
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string_view name, Transform* parent, bool active) {
    // make_unique can't reach the private constructor, so the object is made with new.
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->SetName(name);
    go->_activeSelf = active;
    if (parent) {
        GameObject& p = parent->gameObject();
        go->_parent = &p;
        go->_sceneHandle = p._sceneHandle;
        // A child is active only if its parent is too. No moments are due yet, since the object
        // has only its Transform; later components get theirs in AttachComponent.
        go->_activeInHierarchy = active && p._activeInHierarchy;
        p._children.push_back(std::move(owned));
    } else {
        SceneStore::SceneData& scene = SceneStore::ActiveOrDefault();
        go->_activeInHierarchy = active;
        SceneStore::AdoptRoot(scene, std::move(owned), go);
    }
    return go;
}

GameObject* GameObject::CreateInScene(std::string_view name, Scene scene, bool active) {
    SceneStore::SceneData* data = SceneStore::Find(scene.handle());
    if (!data) {
        Log::Error("GameObject '" + std::string(name) + "' can't be created in a scene that is not loaded");
        return nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* go = owned.get();
    go->SetName(name);
    go->_activeSelf = active;
    go->_activeInHierarchy = active;
    SceneStore::AdoptRoot(*data, std::move(owned), go);
    return go;
}

Scene GameObject::scene() const {
    return Scene(_sceneHandle);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent this stays false, so only _activeSelf changes and no moment is
    // sent; the new value takes effect when the parent is activated.
    bool now = active && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;
    // The flags of the whole subtree change before the first callback, so a moment that asks about
    // any object in it sees the final state.
    SetHierarchyFlag(now);
    PropagateActivity(now);
}

void GameObject::PropagateActivity(bool active) {
    // Moments may destroy components, children or this object at once: walk by index and re-check.
    ObjectHandle self = handle();
    for (size_t i = 0; i < _components.size();) {
        Component* component = _components[i].get();
        if (Behaviour* behaviour = component->AsBehaviour()) {
            // Stopped here and not in RefreshState, because a disabled behaviour may also host
            // routines, and merely disabling a host must not end them.
            if (!active) behaviour->StopAllRoutines();
            behaviour->RefreshState();
            if (!Object::Resolve(self)) return;
        }
        // Advances only if the slot still holds the same component. With A, B, C, if B at index 1
        // destroys itself, C moves into index 1 and is visited next.
        if (i < _components.size() && _components[i].get() == component) ++i;
    }
    for (size_t i = 0; i < _children.size();) {
        GameObject* child = _children[i].get();
        // A child switched off by its own flag was inactive before and stays so, hence its subtree
        // gets no moments.
        if (child->_activeSelf) child->PropagateActivity(active);
        if (!Object::Resolve(self)) return;
        if (i < _children.size() && _children[i].get() == child) ++i;
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before Join because searches through the index call gameObject() on the
    // members they find.
    raw->_gameObject = this;
    raw->SetName(name());
    _components.push_back(std::move(component));
    ComponentIndex::Join(*raw);
    // Comes last, as Awake may look up this component or add others, and so needs it already
    // stored and indexed.
    if (Behaviour* behaviour = raw->AsBehaviour(); behaviour && _activeInHierarchy) behaviour->RefreshState();
    return raw;
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it != _components.end()) _components.erase(it);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* result = nullptr;
    VisitLoaded([&](GameObject& go) {
        // Returning false only skips a subtree, so after a match the remaining roots are still
        // visited and turned away here. Nothing below an inactive object can be active, so
        // skipping it loses no match.
        if (result || !go.activeInHierarchy()) return false;
        if (go.name() == name) result = &go;
        return result == nullptr;
    });
    return result;
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Only roots can move between scenes, so for a child the whole tree it belongs to is kept.
    GameObject* root = &obj->transform().root().gameObject();
    if (root != obj)
        Log::Warning("DontDestroyOnLoad only works for root GameObjects; keeping '" + root->name() + "'");
    SceneManager::MoveGameObjectToScene(root, SceneManager::DontDestroyOnLoadScene());
}

void GameObject::VisitLoaded(const std::function<bool(GameObject&)>& visit) {
    auto& scenes = SceneStore::Get().scenes;
    for (size_t s = 0; s < scenes.size(); ++s) {
        auto& roots = scenes[s]->roots;
        for (size_t i = 0; i < roots.size(); ++i) roots[i]->VisitHierarchy(visit);
    }
}

// Works in three passes over the tree: mark, disable, then OnDestroy. No OnDestroy runs until the
// whole tree has been through the disabling pass.
void GameObject::SendDestroyMoments() {
    // Every object of the tree is marked first so that callbacks can't destroy part of it twice.
    VisitHierarchy([](GameObject& go) {
        go.MarkDestroyPending();
        return true;
    });
    VisitHierarchy([](GameObject& go) {
        // With this flag off, RefreshState can only take its OnDisable branch.
        go._activeInHierarchy = false;
        for (size_t i = 0; i < go._components.size(); ++i) {
            Behaviour* b = go._components[i]->AsBehaviour();
            if (!b) continue;
            b->StopAllRoutines();
            b->RunDestroyMoment("OnDisable", &Behaviour::RefreshState);  // OnDisable where it was enabled
            // Set after RefreshState, which returns at once when the flag is up and would then
            // skip OnDisable.
            b->_destroying = true;
        }
        return true;
    });
    VisitHierarchy([](GameObject& go) {
        for (size_t i = 0; i < go._components.size(); ++i) {
            Behaviour* b = go._components[i]->AsBehaviour();
            if (b && b->_awoken) b->RunDestroyMoment("OnDestroy", &Behaviour::OnDestroy);
        }
        return true;
    });
}

void GameObject::DestroyNow() {
    // A callback below may destroy this object again; the flag makes that call return.
    if (_beingDestroyed) return;
    _beingDestroyed = true;
    SendDestroyMoments();
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const std::unique_ptr<GameObject>& c) { return c.get() == this; });
        if (it != siblings.end()) {
            // Ownership is moved out first, so erase only drops an empty pointer and the tree is
            // deleted after the sibling list is whole again.
            std::unique_ptr<GameObject> self = std::move(*it);
            siblings.erase(it);
            return;  // self goes out of scope here and deletes the tree
        }
    } else if (SceneStore::SceneData* scene = SceneStore::Find(_sceneHandle)) {
        std::unique_ptr<GameObject> self = SceneStore::ReleaseRoot(*scene, this);
        if (self) return;
    }
    // Reached when neither a parent nor a scene held the object, so it has to delete itself.
    delete this;
}

void GameObject::SetHierarchyFlag(bool active) {
    VisitHierarchy([&](GameObject& go) {
        // The starting object is exempt from the test because the caller has already worked out
        // its state. Descendants switched off by their own flag keep a false cached value, as does
        // all below them.
        if (&go != this && !go._activeSelf) return false;
        go._activeInHierarchy = active;
        return true;
    });
}

}  // namespace Engine
