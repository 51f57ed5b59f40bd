/*
 * Turns template data into live scene objects. The Instantiate overloads and InstantiateInto
 * differ only in the Placement they fill in; Build does the work in fixed phases: nodes,
 * components, field values, placement, activation. Nodes and components are referred to by their
 * index in the template data, so the vectors built here must keep the same order.
 */
#include "engine/content/Prefab.h"

#include <algorithm>
#include <utility>

#include "engine/content/FieldTraits.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace Engine {

Prefab::Prefab(std::string assetPath, TemplateData data)
    : _assetPath(std::move(assetPath)), _data(std::move(data)) {
    size_t slash = _assetPath.find_last_of('/');
    // For "Prefabs/Bee" the slash is at index 7, so the name is substr(8), "Bee". A path without a
    // slash is used whole.
    SetName(slash == std::string::npos ? _assetPath : _assetPath.substr(slash + 1));
}

bool FieldDetail::IsTemplate(const Object* object) {
    return dynamic_cast<const Prefab*>(object) != nullptr;
}

namespace {

// position and rotation are set together or both left null; Build tests only position before it
// reads both.
struct Placement {
    Transform* parent = nullptr;
    Scene scene;  // roots go here when valid, else into the active scene or under parent
    const Vector3* position = nullptr;
    const Quaternion* rotation = nullptr;
};

// Builds the tree inactive, sets every field, then activates the roots: every component exists before any
// Awake.
GameObject* Build(const TemplateData& data, const Placement& placement) {
    std::vector<GameObject*> nodes;
    std::vector<Component*> components;
    std::vector<GameObject*> roots;
    nodes.reserve(data.nodes.size());
    components.reserve(data.components.size());
    for (const TemplateNode& node : data.nodes) {
        GameObject* go;
        // Parents must come before their children in the data, since the parent is looked up among
        // nodes already created. A negative index marks a root.
        if (node.parent >= 0) {
            go = GameObject::Create(node.name, &nodes[static_cast<size_t>(node.parent)]->transform(),
                                    node.active);
        } else {
            // Roots start inactive whatever the template says. Children get their own flag at
            // once, because an inactive root keeps them from waking.
            go = placement.scene.IsValid() ? GameObject::CreateInScene(node.name, placement.scene, false)
                                           : GameObject::Create(node.name, placement.parent, false);
            roots.push_back(go);
        }
        if (node.tag != "Untagged") go->SetTag(node.tag);
        go->SetLayer(node.layer);
        Transform& t = go->transform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
        nodes.push_back(go);
    }
    for (const TemplateComponent& entry : data.components) {
        auto component = std::unique_ptr<Component>(static_cast<Component*>(entry.type->create().release()));
        if (!entry.enabled)
            if (Behaviour* behaviour = component->AsBehaviour()) behaviour->SetEnabled(false);
        components.push_back(nodes[static_cast<size_t>(entry.node)]->AttachComponent(std::move(component)));
    }
    // Fields are applied only now, when every node and component exists, so a reference may point
    // to one that comes later in the data.
    ResolveContext context{&nodes, &components};
    for (size_t i = 0; i < data.components.size(); ++i) {
        const TemplateComponent& entry = data.components[i];
        void* owner = entry.type->self(components[i]);
        for (const TemplateFieldValue& value : entry.fields)
            entry.type->fields[static_cast<size_t>(value.field)].access->Apply(owner, value.value, context);
    }
    if (roots.empty()) return nullptr;
    // Overrides the placement stored in the template, for the first root only.
    if (placement.position)
        roots.front()->transform().SetPositionAndRotation(*placement.position, *placement.rotation);
    // Awake and OnEnable run from here on and may destroy any root at once, so each is held by a Ref.
    std::vector<std::pair<Ref<GameObject>, bool>> activations;
    activations.reserve(roots.size());
    for (GameObject* root : roots) {
        size_t index = static_cast<size_t>(std::find(nodes.begin(), nodes.end(), root) - nodes.begin());
        // The active flags are copied before activation, so the template data is not read again
        // once scripts can run.
        activations.emplace_back(root, data.nodes[index].active);
    }
    // The Ref is tested at each step because waking an earlier root may have destroyed this one.
    for (const auto& [root, active] : activations)
        if (active && root) root->SetActive(true);
    // Null when the first root was destroyed during activation, so callers must check the result.
    return activations.front().first.get();
}

bool CheckTemplate(const Ref<Prefab>& prefab) {
    if (prefab) return true;
    Log::Error("Instantiate: the object template is missing (null or unloaded reference)");
    return false;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    Placement placement;
    placement.parent = parent;
    return Build(prefab.data(), placement);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    Placement placement;
    placement.parent = parent;
    // Pointing at the by-value parameters is fine because Build finishes with the Placement before
    // this function returns.
    placement.position = &position;
    placement.rotation = &rotation;
    return Build(prefab.data(), placement);
}

GameObject* Instantiate(const Ref<Prefab>& prefab, Transform* parent) {
    return CheckTemplate(prefab) ? Instantiate(*prefab, parent) : nullptr;
}

GameObject* Instantiate(const Ref<Prefab>& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return CheckTemplate(prefab) ? Instantiate(*prefab, position, rotation, parent) : nullptr;
}

void InstantiateInto(const TemplateData& data, Scene scene) {
    Placement placement;
    placement.scene = scene;
    Build(data, placement);
}

}  // namespace Engine
