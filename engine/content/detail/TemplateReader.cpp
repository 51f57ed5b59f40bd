// Reads object templates and scenes: the node tree, components, local ids,
// nested templates with their overrides. Values are read after every node and
// component is known, so references may point forwards.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/content/FieldTraits.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/detail/ContentReader.h"

namespace Engine::ContentReader {

namespace {

// Layers are bits of a 32-bit mask.
constexpr int kLayerCount = 32;

// Where an object may stand and how it may be scaled: far beyond any level, and far inside where float
// arithmetic on positions (distances, physics, the camera) stops being meaningful.
constexpr ValueRange kPositionRange{-1e6, 1e6};
constexpr ValueRange kScaleRange{-1e4, 1e4};

// ReadNode compares keys with this list, while its "unknown key" message spells the names out by
// hand, so a new key has to be added in both places.
constexpr const char* kNodeKeys[] = {"name",     "id",    "active",     "tag",      "layer",  "position",
                                     "rotation", "scale", "components", "children", "prefab", "overrides"};

// Moves a copied value's local references from the nested template's numbering to that of the
// template being built. With nodeBase 5 and componentBase 3, a reference to node 1, component 0
// becomes node 6, component 3.
void Offset(ContentValue& value, int32_t nodeBase, int32_t componentBase) {
    if (value.kind == ContentValue::Kind::LocalRef) {
        value.node += nodeBase;
        // A negative component index means the reference names no component; adding the base would
        // turn it into the index of some unrelated one.
        if (value.component >= 0) value.component += componentBase;
    }
    // Lists and records keep their parts in items, so references at any depth are moved too.
    for (ContentValue& item : value.items) Offset(item, nodeBase, componentBase);
}

// Builds one TemplateData in two passes: ReadRoot once for each root object, then ReadValues, and
// only then does ok() give the full result. Pending and Override entries point into the parsed
// JSON, so that document must outlive the Reader and stay unchanged between the passes.
class Reader {
public:
    // The scope is the very data being filled, so by the second pass references can resolve to any
    // id in the file. The caller's context is changed, and still points at data after the Reader
    // is gone.
    Reader(Context& context, TemplateData& data) : _c(context), _data(data) { _c.scope = &data; }

    void ReadRoot(const Json& json, const std::string& pointer) { ReadNode(json, -1, 0, pointer); }

    // Second pass: component fields and overrides, now that every id and component exists.
    void ReadValues() {
        // A copy, so that only the second pass collects referenced assets into the template; the
        // caller's context keeps its own assets pointer.
        Context values = _c;
        values.assets = &_data.assets;
        for (const Pending& p : _pending) {
            TemplateComponent& component = _data.components[p.component];
            std::vector<TemplateFieldValue> fields;
            // The read stands left of && _ok so that it runs even after an earlier failure; the
            // other way round, the first error would hide all later ones.
            _ok = ReadFields(*p.json, *component.type, values, p.pointer, fields, {"type", "enabled"}) && _ok;
            _ok = CheckRequired(*p.json, *component.type, values, p.pointer) && _ok;
            // Replaces the component's whole field list, which is why the overrides, which merge
            // into such lists, come after this loop.
            component.fields = std::move(fields);
        }
        for (const Override& o : _overrides) ReadOverrides(o, values);
    }

    bool ok() const { return _ok; }

private:
    // A component whose fields wait for the second pass. It is held by index, because the
    // components vector may reallocate while more are added.
    struct Pending {
        size_t component;
        const Json* json;
        std::string pointer;
    };
    // An "overrides" object kept until the second pass, when the nested instance's ids and
    // components are all in the data.
    struct Override {
        const Json* json;
        std::string pointer;
        std::string prefix;  // id prefix of the nested instance's ids
    };

    // How many levels of objects the template has (1 for a lone root). Nodes are stored parent-first,
    // so one pass in order sees each parent's level before its children.
    static int Levels(const TemplateData& data) {
        // Example: parents -1, 0, 1, 0 give levels 1, 2, 3, 2, so the result is 3. A template
        // without nodes gives 0.
        std::vector<int> level(data.nodes.size());
        int deepest = 0;
        for (size_t i = 0; i < data.nodes.size(); ++i) {
            int32_t parent = data.nodes[i].parent;
            level[i] = parent < 0 ? 1 : level[static_cast<size_t>(parent)] + 1;
            deepest = std::max(deepest, level[i]);
        }
        return deepest;
    }

    // Records the error and marks the whole read as failed. The constant false lets callers report
    // and leave in one return statement.
    bool Fail(const std::string& pointer, std::string reason) {
        _c.Error(pointer, std::move(reason));
        _ok = false;
        return false;
    }

    // depth: how many objects are above this one (0 for a root object).
    void ReadNode(const Json& json, int32_t parent, int depth, const std::string& pointer) {
        // Depth counts from 0, so 64 levels (depths 0 to 63) are accepted and the 65th is refused
        // before the recursion goes further.
        if (depth >= kMaxDepth) {
            Fail(pointer, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return;
        }
        if (!json.is_object()) {
            Fail(pointer, "wrong value type: expected an object (a scene object), got " + Describe(json));
            return;
        }
        // An unknown key is reported but doesn't stop the node, so one load can list several
        // mistakes.
        for (const auto& item : json.items()) {
            bool known = false;
            for (const char* key : kNodeKeys) known = known || item.key() == key;
            if (!known)
                Fail(Child(pointer, item.key()),
                     "unknown key '" + item.key() +
                         "' on a scene object (name, id, active, tag, layer, position, "
                         "rotation, scale, components, children, prefab, overrides)");
        }
        int32_t index;
        std::string prefix;
        if (json.contains("prefab")) {
            index = ReadNested(json, parent, depth, pointer, prefix);
            // Without a copied root there is nothing to attach to, so this node's own properties,
            // components and children are skipped as well.
            if (index < 0) return;
        } else {
            if (json.contains("overrides"))
                Fail(Child(pointer, "overrides"), "overrides belong to a nested template (\"prefab\")");
            // The size before push_back is the new node's index. Parents are appended before their
            // children, the order that Levels relies on.
            index = static_cast<int32_t>(_data.nodes.size());
            TemplateNode node;
            node.name = "GameObject";
            node.parent = parent;
            _data.nodes.push_back(node);
        }
        // For a nested template this writes over the copied root, so properties given here win and
        // those left out keep the nested template's values. The reference is used only for this
        // call; reading children appends nodes and could leave it dangling.
        ReadNodeProperties(json, _data.nodes[static_cast<size_t>(index)], pointer);
        ReadId(json, index, pointer);
        if (json.contains("components"))
            ReadComponents(json["components"], index, Child(pointer, "components"));
        if (json.contains("children")) {
            const Json& children = json["children"];
            std::string at = Child(pointer, "children");
            if (!children.is_array()) {
                Fail(at, "wrong value type: expected an array of scene objects, got " + Describe(children));
            } else {
                // Children are given the parent's index rather than a reference, since each one
                // may grow the nodes vector. Beside a "prefab" they are added under the copied
                // root, next to the children it brought along.
                for (size_t i = 0; i < children.size(); ++i)
                    ReadNode(children[i], index, depth + 1, Child(at, i));
            }
        }
        if (json.contains("overrides"))
            _overrides.push_back({&json["overrides"], Child(pointer, "overrides"), prefix});
    }

    // Copies a nested template's nodes, components and ids; returns the copied root or -1.
    int32_t ReadNested(const Json& json, int32_t parent, int depth, const std::string& pointer,
                       std::string& prefix) {
        std::string at = Child(pointer, "prefab");
        // Here and below, the comma expression runs Fail for its effect and then returns -1.
        if (!json["prefab"].is_string())
            return Fail(at, "wrong value type: expected a template path, got " + Describe(json["prefab"])),
                   -1;
        std::string path = json["prefab"].get<std::string>(), reason;
        if (!AssetPath::IsSafe(path, reason))
            return Fail(at, "bad template path '" + path + "': " + reason), -1;
        const Prefab* nested = _c.database->LoadNestedTemplate(
            AssetPath::StripSuffix(path, AssetKind::Template), *_c.errors, reason);
        if (!nested) return Fail(at, reason), -1;
        const TemplateData& inner = nested->data();
        // The copied root takes the place of this node, so the deepest copied object stands at
        // depth + Levels - 1. At depth 60, a template of 4 levels still fits (64) and one of 5
        // does not.
        if (depth + Levels(inner) > kMaxDepth)
            return Fail(at, "nesting '" + path + "' here puts objects deeper than " +
                                std::to_string(kMaxDepth) + " levels"),
                   -1;
        // Both bases are taken before anything is appended; every index copied below is shifted by
        // them.
        auto nodeBase = static_cast<int32_t>(_data.nodes.size());
        auto componentBase = static_cast<int32_t>(_data.components.size());
        // Copied by value, so the shifts leave the nested template's own data as it was. With
        // nodeBase 5, an inner parent 0 becomes 5, and the inner root gets the parent passed in.
        for (TemplateNode node : inner.nodes) {
            node.parent = node.parent < 0 ? parent : node.parent + nodeBase;
            _data.nodes.push_back(std::move(node));
        }
        for (TemplateComponent component : inner.components) {
            component.node += nodeBase;
            for (TemplateFieldValue& field : component.fields) Offset(field.value, nodeBase, componentBase);
            _data.components.push_back(std::move(component));
        }
        // Keeps the ids of several instances of one template apart: with id "door", the inner id
        // "hinge" becomes "door.hinge"; without an id, an instance starting at node 7 gives
        // "@7.hinge". Each further level of nesting puts another prefix in front.
        prefix = (json.contains("id") && json["id"].is_string() ? json["id"].get<std::string>()
                                                                : "@" + std::to_string(nodeBase)) +
                 ".";
        for (const auto& [id, node] : inner.ids) _data.ids.emplace_back(prefix + id, node + nodeBase);
        _data.assets.insert(_data.assets.end(), inner.assets.begin(), inner.assets.end());
        return nodeBase;
    }

    // Serves both nodes in the tree and overrides of nested nodes, so keys that are absent must
    // leave the node's present values alone.
    void ReadNodeProperties(const Json& json, TemplateNode& node, const std::string& pointer) {
        Property(json, "name", pointer, node.name);
        Property(json, "tag", pointer, node.tag);
        Property(json, "active", pointer, node.active);
        Property(json, "layer", pointer, node.layer);
        // Checked even when the key is absent. Layers 0 to 31 pass; after the error the node gets
        // layer 0, so no out-of-range value stays in the data.
        if (node.layer < 0 || node.layer >= kLayerCount) {
            Fail(Child(pointer, "layer"), "layer " + std::to_string(node.layer) + " is out of range (0 to " +
                                              std::to_string(kLayerCount - 1) + ")");
            node.layer = 0;
        }
        Property(json, "position", pointer, node.position, kPositionRange);
        Property(json, "rotation", pointer, node.rotation);
        Property(json, "scale", pointer, node.scale, kScaleRange);
    }

    // An optional node property, read and written through the same traits as component fields.
    template <class T>
    void Property(const Json& json, const char* key, const std::string& pointer, T& out,
                  std::optional<ValueRange> range = std::nullopt) {
        if (!json.contains(key)) return;
        ContentValue value;
        const std::string at = Child(pointer, key);
        // The value is applied only after both the type and the range check pass, so a bad one
        // leaves out unchanged. Both checks record their own errors, so only _ok needs setting
        // here.
        if (ReadValue(json[key], FieldTraits<T>::Type(), _c, at, value) &&
            (!range || CheckRange(value, *range, key, _c, at))) {
            FieldTraits<T>::Apply(value, out, ResolveContext{});
        } else {
            _ok = false;
        }
    }

    void ReadId(const Json& json, int32_t index, const std::string& pointer) {
        if (!json.contains("id")) return;
        std::string at = Child(pointer, "id");
        if (!json["id"].is_string()) {
            Fail(at, "wrong value type: expected a string, got " + Describe(json["id"]));
            return;
        }
        std::string id = json["id"].get<std::string>();
        // The refused characters have a meaning in references: '.' joins a nested prefix to an id,
        // '/' separates the type, '#' starts a reference and '@' starts a generated prefix. Hence
        // an id from this file can't collide with a prefixed one.
        if (id.empty() || id.find_first_of("./#@") != std::string::npos) {
            Fail(at, "an id is a non-empty name without '.', '/', '#' or '@', got '" + id + "'");
            return;
        }
        // The first object keeps the id. A nested root can also have an inner id, such as
        // "door.root", beside the "door" given here.
        if (_data.FindId(id) >= 0) {
            Fail(at, "duplicate id '" + id + "'");
            return;
        }
        _data.ids.emplace_back(id, index);
    }

    void ReadComponents(const Json& list, int32_t node, const std::string& pointer) {
        if (!list.is_array()) {
            Fail(pointer, "wrong value type: expected an array of components, got " + Describe(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& json = list[i];
            std::string at = Child(pointer, i);
            if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
                Fail(at, "wrong value type: expected a component {\"type\": \"Name\", ...}, got " +
                             Describe(json));
                // A bad entry is dropped and the rest of the list is still read; the recorded
                // failure makes the template as a whole fail.
                continue;
            }
            const TypeInfo* type = ComponentType(json["type"].get<std::string>(), Child(at, "type"));
            if (!type) continue;
            TemplateComponent component;
            component.type = type;
            component.node = node;
            if (!ReadEnabled(json, at, component)) continue;
            // Must come before the push_back below: the current size is the index that the
            // component is about to get.
            _pending.push_back({_data.components.size(), &json, at});
            _data.components.push_back(std::move(component));
        }
    }

    const TypeInfo* ComponentType(const std::string& name, const std::string& pointer) {
        const TypeInfo* type = TypeRegistry::Global().Find(name);
        if (!type) return Fail(pointer, "unknown type '" + name + "'"), nullptr;
        if (type->kind != TypeKind::Component)
            return Fail(pointer, "'" + name + "' is not a component type"), nullptr;
        if (name == "Transform")
            return Fail(pointer,
                        "every object has its Transform: set position, rotation and scale on the object"),
                   nullptr;
        // Types registered as abstract or without a default constructor get no factory, so they
        // can be inherited from but not placed.
        if (!type->IsCreatable())
            return Fail(pointer, "'" + name + "' is abstract and can't be created"), nullptr;
        return type;
    }

    // When the key is absent, component.enabled is left as it is; for an override that is the
    // nested template's setting.
    bool ReadEnabled(const Json& json, const std::string& pointer, TemplateComponent& component) {
        if (!json.contains("enabled")) return true;
        if (!json["enabled"].is_boolean())
            return Fail(Child(pointer, "enabled"),
                        "wrong value type: expected a bool, got " + Describe(json["enabled"]));
        component.enabled = json["enabled"].get<bool>();
        return true;
    }

    // {"#inner": {node properties}, "#inner/Type": {"enabled": b, fields...}}: ids are the nested template's,
    // values are read in this file's scope.
    void ReadOverrides(const Override& o, const Context& values) {
        if (!o.json->is_object()) {
            Fail(o.pointer, "wrong value type: expected an object of \"#id\" or \"#id/Type\" keys, got " +
                                Describe(*o.json));
            return;
        }
        // Two contexts are needed: keys gets the instance's prefix, so "#hinge" finds
        // "door.hinge", while values has no such prefix and lets a field refer to ids of this
        // file.
        Context keys = _c;
        keys.idPrefix = o.prefix;
        for (const auto& [key, body] : o.json->items()) {
            std::string at = Child(o.pointer, key);
            if (!body.is_object()) {
                Fail(at, "wrong value type: expected an object, got " + Describe(body));
                continue;
            }
            // Ids can't contain '/', so a slash in the key means that a component is addressed
            // rather than the object itself.
            bool component = key.find('/') != std::string::npos;
            RefTarget target{component ? RefTarget::Kind::Component : RefTarget::Kind::GameObject, nullptr,
                             nullptr};
            ContentValue ref;
            if (!ResolveLocal(key, target, keys, at, ref)) {
                _ok = false;
                continue;
            }
            if (!component) {
                // Overrides change values, not structure: keys that would rename, add or nest
                // objects are reported, and the plain properties are still read.
                for (const auto& item : body.items())
                    if (item.key() == "id" || item.key() == "components" || item.key() == "children" ||
                        item.key() == "prefab" || item.key() == "overrides")
                        Fail(Child(at, item.key()), "'" + item.key() + "' can't be overridden");
                ReadNodeProperties(body, _data.nodes[static_cast<size_t>(ref.node)], at);
                continue;
            }
            // The reference stays valid through the loop body, as the second pass adds no
            // components.
            TemplateComponent& target_component = _data.components[static_cast<size_t>(ref.component)];
            if (!ReadEnabled(body, at, target_component)) continue;
            std::vector<TemplateFieldValue> fields;
            // No CheckRequired here: an override lists only what it changes, so required fields
            // may be left out.
            _ok = ReadFields(body, *target_component.type, values, at, fields, {"enabled"}) && _ok;
            for (TemplateFieldValue& field : fields) Merge(target_component, std::move(field));
        }
    }

    // Replaces a field's value as a whole: an overridden list takes the place of the old one and
    // isn't joined to it. Fields the nested template didn't set are appended.
    static void Merge(TemplateComponent& component, TemplateFieldValue field) {
        for (TemplateFieldValue& existing : component.fields)
            if (existing.field == field.field) {
                existing = std::move(field);
                return;
            }
        component.fields.push_back(std::move(field));
    }

    Context& _c;
    TemplateData& _data;
    std::vector<Pending> _pending;
    std::vector<Override> _overrides;
    bool _ok = true;
};

}  // namespace

// On failure data may be partly filled, so callers must go by the result. A scene with an empty
// "objects" array is valid and gives no nodes.
bool ReadTemplate(const Json& json, bool scene, Context& context, TemplateData& data) {
    size_t errorsBefore = context.errors->size();
    Reader reader(context, data);
    if (!scene) {
        reader.ReadRoot(json, "");
    } else if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
        context.Error("", "a scene file is an object {\"objects\": [scene objects]}");
        return false;
    } else {
        for (const auto& item : json.items())
            if (item.key() != "objects")
                context.Error(Child("", item.key()), "unknown key '" + item.key() + "' in a scene");
        const Json& objects = json["objects"];
        for (size_t i = 0; i < objects.size(); ++i) reader.ReadRoot(objects[i], Child("/objects", i));
    }
    reader.ReadValues();
    // The error count catches what _ok misses, such as the unknown scene keys above, which go
    // straight to the context, and errors recorded while a nested template loads.
    return reader.ok() && context.errors->size() == errorsBefore;
}

}  // namespace Engine::ContentReader
