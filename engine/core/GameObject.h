#pragma once
// A scene object: a name, an active flag, one Transform and its components.
// Owned by its scene (roots) or its parent (children).
//
//   GameObject* go = GameObject::Create("Bee");
//   auto* bee = go->AddComponent<Bee>();      // Awake/OnEnable at once if active
//   go->SetActive(false);                     // OnDisable, routines stop
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace Engine {

class GameObject;
namespace SceneStore {
struct SceneData;
void AdoptRoot(SceneData& scene, std::unique_ptr<GameObject> root, GameObject* object);
}  // namespace SceneStore

class GameObject final : public Object {
public:
    /// Creates an active object as a root of the active scene, or as the last child of parent.
    static GameObject* Create(std::string_view name, Transform* parent = nullptr, bool active = true);
    /// Creates an object as a root of the given scene.
    static GameObject* CreateInScene(std::string_view name, Scene scene, bool active = true);
    ~GameObject() override;

    Transform& transform() { return *_transform; }
    const Transform& transform() const { return *_transform; }
    Scene scene() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Activates or deactivates; moments follow for every object whose hierarchy activity changes.
    void SetActive(bool active);

    const std::string& tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Adds a component; if the object is active in the hierarchy it gets Awake (and OnEnable) now.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        T* component = new T();
        AttachComponent(std::unique_ptr<Component>(component));
        return component;
    }
    /// Adds an already constructed component (the content loader path), with the same moments.
    Component* AttachComponent(std::unique_ptr<Component> component);

    /// First component of type T (or implementing interface T), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (T* match = dynamic_cast<T*>(c.get())) return match;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    /// Appends every component of type T on this object to out.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (T* match = dynamic_cast<T*>(c.get())) out.push_back(match);
    }
    /// First T on this object or its descendants (pre-order); inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Appends every T on this object and its descendants.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// First T on this object or its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    size_t componentCount() const { return _components.size(); }
    Component* GetComponentAt(size_t index) const { return _components[index].get(); }

    /// First component of type T (or implementing interface T) over the loaded scenes, in creation
    /// order, inactive ones when asked. Answered from a per-type index, not a walk of the scenes.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    /// Appends every such component, in creation order.
    template <class T>
    static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);
    /// First active object named name in the loaded scenes.
    static GameObject* Find(std::string_view name);
    /// Keeps a root object (or the root of obj) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    /// Visits this object and its descendants in pre-order; visit returns false to skip a subtree.
    template <class F>
    void VisitHierarchy(F&& visit);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    friend class Runtime;
    friend void SceneStore::AdoptRoot(SceneStore::SceneData&, std::unique_ptr<GameObject>, GameObject*);
    GameObject();

    void SetHierarchyFlag(bool active);   // cached activeInHierarchy of the subtree that follows this object
    void PropagateActivity(bool active);  // moments for that subtree
    void RemoveComponent(Component* component);
    void SendDestroyMoments();
    static void VisitLoaded(const std::function<bool(GameObject&)>& visit);

    std::vector<std::unique_ptr<Component>> _components;  // [0] is the Transform
    std::vector<std::unique_ptr<GameObject>> _children;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    int _sceneHandle = 0;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _beingDestroyed = false;
};

template <class F>
void GameObject::VisitHierarchy(F&& visit) {
    if (!visit(*this)) return;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->VisitHierarchy(visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->_parent)
        if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (const ComponentIndex::Member& m : ComponentIndex::Members(ComponentIndex::IdOf<T>()))
        if (m.component && (includeInactive || m.component->gameObject().activeInHierarchy()))
            return static_cast<T*>(m.typed);
    return nullptr;
}

template <class T>
void GameObject::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    for (const ComponentIndex::Member& m : ComponentIndex::Members(ComponentIndex::IdOf<T>()))
        if (m.component && (includeInactive || m.component->gameObject().activeInHierarchy()))
            out.push_back(static_cast<T*>(m.typed));
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace Engine
