#pragma once
// The loaded, checked form of an object template or a scene: a flat list of
// nodes in pre-order (a parent always comes before its children), the
// components of every node with their field values, and the local ids.
// Nested templates are already expanded and their overrides applied, so
// instantiating is one pass over these lists.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class TypeInfo;

struct TemplateNode {
    std::string name;
    int32_t parent = -1;  ///< index of the parent node, -1 for a root
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
};

struct TemplateFieldValue {
    int32_t field = -1;  ///< index into the component type's fields
    ContentValue value;
};

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    int32_t node = -1;
    bool enabled = true;  ///< Behaviours only
    std::vector<TemplateFieldValue> fields;
};

struct TemplateData {
    std::vector<TemplateNode> nodes;
    std::vector<TemplateComponent> components;         ///< in creation order; per node in listed order
    std::vector<std::pair<std::string, int32_t>> ids;  ///< local id ("wing", "stinger.tip") -> node
    std::vector<ObjectHandle> assets;  ///< every asset the values reference (kept while this is used)

    /// Node index of a local id, or -1.
    int32_t FindId(const std::string& id) const {
        for (const auto& [name, node] : ids)
            if (name == id) return node;
        return -1;
    }
};

}  // namespace Engine
