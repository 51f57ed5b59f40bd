// Reads designer values from JSON, checked against the registered field types.
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/detail/ContentReader.h"

namespace Engine::ContentReader {

// Appends to the list that errors points to, so it can stay const and callers can go on reading;
// one pass over a document can thus gather several errors.
void Context::Error(const std::string& pointer, std::string reason) const {
    errors->push_back({file, pointer, std::move(reason)});
}

// Escapes the key as JSON Pointer asks, one character at a time so that a "~" written by an escape
// is not escaped again. Under "/x" the key "a/b~c" gives "/x/a~1b~0c".
std::string Child(const std::string& pointer, const std::string& key) {
    std::string escaped;
    for (char ch : key) {
        if (ch == '~') {
            escaped += "~0";
        } else if (ch == '/') {
            escaped += "~1";
        } else {
            escaped += ch;
        }
    }
    return pointer + "/" + escaped;
}

std::string Child(const std::string& pointer, size_t index) {
    return pointer + "/" + std::to_string(index);
}

std::string Describe(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a number";
        default:
            return json.is_number() ? "an integer" : "a value";
    }
}

// Always returns false, so a reader can record the error and give up in one return statement, or
// assign the result to its ok flag and carry on.
bool Fail(const Context& c, const std::string& pointer, std::string reason) {
    c.Error(pointer, std::move(reason));
    return false;
}

bool WrongType(const Context& c, const std::string& pointer, const std::string& expected, const Json& json) {
    return Fail(c, pointer, "wrong value type: expected " + expected + ", got " + Describe(json));
}

namespace {

std::string TargetName(const RefTarget& target) {
    return target.name ? target.name() : std::string("object");
}

// The component of a node that a "#id/Type" (or "#id") reference names, or -1 with a reason.
int32_t FindComponent(const TemplateData& scope, int32_t node, const std::string& typeName,
                      bool (*accepts)(const Object*), const std::string& targetName, std::string& reason) {
    const TypeInfo* named = nullptr;
    if (!typeName.empty()) {
        named = TypeRegistry::Global().Find(typeName);
        if (!named) {
            reason = "unknown type '" + typeName + "'";
            return -1;
        }
    }
    // Components of all nodes share this list, so those of other nodes are passed over; among the
    // node's own, the first match in list order wins.
    for (size_t i = 0; i < scope.components.size(); ++i) {
        const TemplateComponent& component = scope.components[i];
        if (component.node != node) continue;
        if (named && !component.type->IsA(*named)) continue;
        // Without a type name an unsuitable component is merely passed over, so "#id" finds the
        // first suitable one even when others come before it.
        if (!named && accepts && !component.type->Satisfies(accepts)) continue;
        // With a type name the search ends at the first component of that type: if accepts refuses
        // it, the reason names its actual type instead of saying that none was found.
        if (named && accepts && !component.type->Satisfies(accepts)) {
            reason = "wrong component type: " + component.type->name + " is not a " + targetName;
            return -1;
        }
        return static_cast<int32_t>(i);
    }
    reason = "the object has no " + (named ? named->name : targetName) + " component";
    return -1;
}

}  // namespace

// Resolves "#id" or "#id/Type" inside the current template. target.kind decides what is wanted.
bool ResolveLocal(const std::string& text, const RefTarget& target, const Context& c,
                  const std::string& pointer, ContentValue& out) {
    if (!c.scope)
        return Fail(c, pointer, "scene object references are only allowed inside templates and scenes");
    if (text.size() < 2 || text[0] != '#')
        return Fail(c, pointer, "a local reference reads \"#id\" or \"#id/Type\", got \"" + text + "\"");
    // For "#door/Collider" slash is 5, which leaves id "door" (4 characters from position 1) and
    // typeName "Collider"; without a slash, id is all that follows the "#".
    size_t slash = text.find('/');
    std::string id = text.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    std::string typeName = slash == std::string::npos ? "" : text.substr(slash + 1);
    // Ids are looked up with the context's prefix in front, while the error below quotes the id as
    // it was written.
    int32_t node = c.scope->FindId(c.idPrefix + id);
    if (node < 0) return Fail(c, pointer, "reference to a missing local id '#" + id + "'");
    // From here on out is overwritten, even if the component search then fails with component at
    // -1, so callers must go by the return value.
    out = ContentValue{};
    out.kind = ContentValue::Kind::LocalRef;
    out.node = node;
    // For these two kinds the node alone is the answer and no component is searched. A type part
    // is allowed if it repeats the wanted kind, as in "#id/Transform" for a Transform.
    if (target.kind == RefTarget::Kind::GameObject || target.kind == RefTarget::Kind::Transform) {
        const char* own = target.kind == RefTarget::Kind::GameObject ? "GameObject" : "Transform";
        if (!typeName.empty() && typeName != own)
            return Fail(
                c, pointer,
                std::string("wrong reference: expected a ") + own + " (\"#" + id + "\"), got a component");
        return true;
    }
    if (target.kind == RefTarget::Kind::Any && typeName.empty()) return true;
    std::string reason;
    out.component = FindComponent(*c.scope, node, typeName, target.accepts, TargetName(target), reason);
    if (out.component < 0) return Fail(c, pointer, "'" + text + "': " + reason);
    return true;
}

bool ResolveAsset(const std::string& path, AssetKind kind, const RefTarget& target, const Context& c,
                  const std::string& pointer, ContentValue& out) {
    std::string reason;
    if (!AssetPath::IsSafe(path, reason)) return Fail(c, pointer, "bad asset path '" + path + "': " + reason);
    std::string assetPath = AssetPath::StripSuffix(path, kind);
    // Loading gets the shared error list. Exists is asked only after a failure, to tell a missing
    // asset from one that is there but did not load.
    Object* asset = c.database->LoadAsset(assetPath, kind, *c.errors);
    if (!asset) {
        if (!c.database->Exists(assetPath, kind))
            return Fail(c, pointer,
                        "reference to a missing asset '" + assetPath + "' (no " + assetPath +
                            AssetPath::Suffix(kind) + " below the assets root)");
        return Fail(c, pointer, "the referenced asset '" + assetPath + "' failed to load");
    }
    if (target.accepts && !target.accepts(asset))
        return Fail(c, pointer,
                    "wrong asset type: '" + assetPath + "' is a " +
                        FieldDetail::NameOf(std::type_index(typeid(*asset))) + ", expected a " +
                        TargetName(target));
    out = ContentValue{};
    out.kind = ContentValue::Kind::AssetRef;
    out.asset = asset->handle();
    // The list is optional. It gets a handle for each reference that resolves, so an asset
    // referenced twice is listed twice.
    if (c.assets) c.assets->push_back(out.asset);
    return true;
}

// Accepts only an object whose single key holds a string: {"ref": "#a"} matches "ref", {"ref":
// "#a", "x": 1} does not. The result points into json and lives no longer than it.
const Json* Member(const Json& json, const char* key) {
    if (!json.is_object() || json.size() != 1 || !json.contains(key) || !json[key].is_string())
        return nullptr;
    return &json[key];
}

namespace {

bool ReadNumber(const Json& json, const Context& c, const std::string& pointer, float& out) {
    if (!json.is_number()) return WrongType(c, pointer, "a number", json);
    const double value = json.get<double>();
    // Compared while still a double, because converting a value beyond float's range is undefined;
    // 1e39 is refused here.
    if (std::abs(value) > std::numeric_limits<float>::max())
        return Fail(c, pointer, "the number " + json.dump() + " is out of range (32-bit float)");
    out = static_cast<float>(value);
    return true;
}

// Gives 0 to 15, or -1 for any other character, which the caller tests before combining digits:
// 'b' is 'b' - 'a' + 10 = 11.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool ReadHexColor(const std::string& text, const Context& c, const std::string& pointer,
                  std::array<float, 4>& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return Fail(c, pointer, "a colour string reads \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"");
    out = {0, 0, 0, 1};
    // i is the position just before each pair. In "#ff8000", i = 2 reads '8' and '0' and sets
    // out[1] to 128 / 255, about 0.502.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i + 1]), lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return Fail(c, pointer, "'" + text + "' is not a hex colour");
        out[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return true;
}

// Reads in two passes: the first checks the keys and collects the good ones, the second fills in
// missing tangents, which needs both neighbours. Each key becomes a Floats item holding time,
// value, inTangent and outTangent.
bool ReadCurve(const Json& json, const Context& c, const std::string& pointer, ContentValue& out) {
    if (!json.is_array())
        return WrongType(c, pointer, "an array of keys [time, value(, inTangent, outTangent)]", json);
    out.kind = ContentValue::Kind::List;
    std::vector<bool> automatic;
    bool ok = true;
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& key = json[i];
        std::string at = Child(pointer, i);
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            ok = WrongType(c, at, "a key [time, value] or [time, value, inTangent, outTangent]", key);
            continue;
        }
        ContentValue k;
        k.kind = ContentValue::Kind::Floats;
        bool keyOk = true;
        // ReadNumber stands left of && so that it runs for each number even after one has failed.
        for (size_t j = 0; j < key.size(); ++j)
            keyOk = ReadNumber(key[j], c, Child(at, j), k.floats[j]) && keyOk;
        if (!keyOk) {
            ok = false;
            continue;
        }
        // Pushed only together with the item, so automatic[i] always belongs to keys[i], even when
        // bad keys were skipped.
        automatic.push_back(key.size() == 2);
        out.items.push_back(k);
    }
    // Keys without tangents get the slope through their neighbours (smooth; straight for two keys).
    auto& keys = out.items;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!automatic[i]) continue;
        // An end key stands in for its missing neighbour. For keys (0, 0), (1, 2), (3, 3) the
        // slopes are 2/1 = 2, 3/3 = 1 and 1/2 = 0.5.
        const auto& a = keys[i == 0 ? 0 : i - 1].floats;
        const auto& b = keys[i + 1 < keys.size() ? i + 1 : i].floats;
        // Equal times would divide by zero, so the slope is then 0; a single key, being its own
        // two neighbours, ends here too.
        float slope = b[0] != a[0] ? (b[1] - a[1]) / (b[0] - a[0]) : 0.0f;
        keys[i].floats[2] = keys[i].floats[3] = slope;
    }
    return ok;
}

// Shared by arrays and event lists. Items that fail are left out but do not stop the loop, so
// after a false result positions in out.items may not match the JSON array.
template <class F>
bool ReadItems(const Json& json, const std::string& pointer, ContentValue& out, F&& readItem) {
    out.kind = ContentValue::Kind::List;
    bool ok = true;
    for (size_t i = 0; i < json.size(); ++i) {
        ContentValue item;
        if (readItem(json[i], Child(pointer, i), item)) {
            out.items.push_back(std::move(item));
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool ReadFloats(const Json& json, FieldKind kind, const Context& c, const std::string& pointer,
                std::array<float, 4>& out) {
    if (kind == FieldKind::Color && json.is_string())
        return ReadHexColor(json.get<std::string>(), c, pointer, out);
    // This gives exactly 2 numbers for Vector2, exactly 3 for Vector3, and 3 or 4 for Quaternion
    // and Color.
    size_t minimum = kind == FieldKind::Vector2 ? 2 : 3;
    size_t maximum = kind == FieldKind::Quaternion || kind == FieldKind::Color ? 4 : minimum;
    if (!json.is_array() || json.size() < minimum || json.size() > maximum) {
        std::string expected = kind == FieldKind::Vector2   ? "[x, y]"
                               : kind == FieldKind::Vector3 ? "[x, y, z]"
                               : kind == FieldKind::Color
                                   ? "[r, g, b(, a)] or \"#rrggbb(aa)\""
                                   : "Euler degrees [x, y, z] or a quaternion [x, y, z, w]";
        return WrongType(c, pointer, expected, json);
    }
    // Slots the array does not reach keep these values: a colour [1, 0, 0] gets alpha 1, and a
    // Vector2 leaves 0 and 1 in the last two.
    out = {0, 0, 0, 1};
    bool ok = true;
    for (size_t i = 0; i < json.size(); ++i) ok = ReadNumber(json[i], c, Child(pointer, i), out[i]) && ok;
    if (!ok || kind != FieldKind::Quaternion) return ok;
    // The length decides the meaning: three numbers are Euler degrees, four are quaternion
    // components, normalised so that [0, 0, 0, 2] becomes [0, 0, 0, 1].
    Quaternion q = json.size() == 3 ? Quaternion::Euler(out[0], out[1], out[2])
                                    : Quaternion(out[0], out[1], out[2], out[3]).Normalized();
    out = {q.x, q.y, q.z, q.w};
    return true;
}

namespace {

// One reader per field kind: each checks the JSON shape, then fills out (already reset).

bool ReadBool(const Json& json, const Context& c, const std::string& pointer, ContentValue& out) {
    if (!json.is_boolean()) return WrongType(c, pointer, "a bool", json);
    out.kind = ContentValue::Kind::Bool;
    out.boolean = json.get<bool>();
    return true;
}

// Expects an integer Json. Unsigned values are compared as uint64_t, since 18446744073709551615
// read as int64_t would turn into -1 and pass.
bool FitsInt32(const Json& json) {
    if (json.is_number_unsigned())
        return json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    const int64_t value = json.get<int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

bool ReadInt(const Json& json, const Context& c, const std::string& pointer, ContentValue& out) {
    // A number written with a fraction is a float to the parser, so 3.0 is refused just like 3.5.
    if (!json.is_number_integer()) return WrongType(c, pointer, "an integer", json);
    if (!FitsInt32(json)) return Fail(c, pointer, "the integer is out of range (32-bit)");
    out.kind = ContentValue::Kind::Int;
    out.integer = json.get<int64_t>();
    return true;
}

bool ReadFloat(const Json& json, const Context& c, const std::string& pointer, ContentValue& out) {
    if (!json.is_number()) return WrongType(c, pointer, "a number", json);
    out.kind = ContentValue::Kind::Float;
    out.number = json.get<double>();
    return true;
}

bool ReadString(const Json& json, const Context& c, const std::string& pointer, ContentValue& out) {
    if (!json.is_string()) return WrongType(c, pointer, "a string", json);
    out.kind = ContentValue::Kind::String;
    out.text = json.get<std::string>();
    return true;
}

std::string MemberList(const EnumInfo& info) {
    std::string members;
    for (const auto& member : info.members) members += (members.empty() ? "" : ", ") + member.first;
    return members;
}

bool ReadEnum(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
              ContentValue& out) {
    const EnumInfo* info = type.enumInfo ? type.enumInfo() : nullptr;
    if (!info) return Fail(c, pointer, "the enum type " + type.cppName() + " is not registered");
    if (!json.is_string()) return WrongType(c, pointer, "a member name of " + info->name, json);
    const std::string& name = json.get_ref<const std::string&>();
    std::optional<int64_t> value = info->ValueOf(name);
    if (!value)
        return Fail(c, pointer,
                    "'" + name + "' is not a member of " + info->name + " (" + MemberList(*info) + ")");
    out.kind = ContentValue::Kind::Int;
    out.integer = *value;
    return true;
}

bool ReadVector(const Json& json, FieldKind kind, const Context& c, const std::string& pointer,
                ContentValue& out) {
    out.kind = ContentValue::Kind::Floats;
    // integer holds how many floats count, which Within uses to ignore filler: for a Vector2 [3,
    // 4] with range 2 to 5, the unused 0 and 1 would otherwise fail.
    out.integer = kind == FieldKind::Vector2 ? 2 : kind == FieldKind::Vector3 ? 3 : 4;
    return ReadFloats(json, kind, c, pointer, out.floats);
}

bool ReadArray(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
               ContentValue& out) {
    if (!json.is_array()) return WrongType(c, pointer, "an array", json);
    // ReadValue comes back to this reader for nested arrays, and each level adds its index to the
    // pointer, as in "/grid/1/0". An Array type must come with an element type.
    return ReadItems(json, pointer, out, [&](const Json& item, const std::string& at, ContentValue& v) {
        return ReadValue(item, *type.element, c, at, v);
    });
}

bool ReadMap(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
             ContentValue& out) {
    if (!json.is_object()) return WrongType(c, pointer, "an object (a dictionary)", json);
    const EnumInfo* keys = type.enumInfo ? type.enumInfo() : nullptr;
    out.kind = ContentValue::Kind::List;
    bool ok = true;
    for (const auto& [key, value] : json.items()) {
        ContentValue entry;
        std::string at = Child(pointer, key);
        std::optional<int64_t> enumKey;
        // A type without enumInfo takes any string as key. With one, the key must be a member, and
        // if the enum itself is not found each key is refused. The assignment keeps the member's
        // number for enumKey below.
        if (type.enumInfo && !(keys && (enumKey = keys->ValueOf(key)))) {
            ok = Fail(c, at, "'" + key + "' is not a member of " + (keys ? keys->name : "the key enum"));
            continue;
        }
        if (!ReadValue(value, *type.element, c, at, entry)) {
            ok = false;
            continue;
        }
        // Set after ReadValue, which resets entry first and would wipe an earlier key.
        entry.key = key;
        entry.enumKey = enumKey.value_or(0);
        out.items.push_back(std::move(entry));
    }
    return ok;
}

// There is no wrapper: a present value looks just like one of the element type, and null leaves
// out as ReadValue reset it.
bool ReadOptional(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
                  ContentValue& out) {
    return json.is_null() || ReadValue(json, *type.element, c, pointer, out);
}

bool ReadRecord(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
                ContentValue& out) {
    const TypeInfo* record = type.record ? type.record() : nullptr;
    if (!record) return Fail(c, pointer, "the record type " + type.cppName() + " is not registered");
    if (!json.is_object()) return WrongType(c, pointer, "an object (a " + record->name + ")", json);
    std::vector<TemplateFieldValue> fields;
    bool ok = ReadFields(json, *record, c, pointer, fields, {});
    // The call stands left of && so that missing fields are reported even when some field already
    // failed.
    ok = CheckRequired(json, *record, c, pointer) && ok;
    out.kind = ContentValue::Kind::Record;
    for (auto& field : fields) {
        // The field index moves into the value itself, since a record keeps plain items: each item
        // then says which field it fills, and fields absent from the JSON have no item.
        field.value.field = field.field;
        out.items.push_back(std::move(field.value));
    }
    return ok;
}

bool ReadObjectRef(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
                   ContentValue& out) {
    // Null is a valid empty reference: out keeps its reset state and nothing is recorded.
    if (json.is_null()) return true;
    if (const Json* ref = Member(json, "ref"))
        return ResolveLocal(ref->get<std::string>(), type.target, c, pointer, out);
    return WrongType(c, pointer, "{\"ref\": \"#id\"} or {\"ref\": \"#id/Type\"}", json);
}

bool ReadAssetRef(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
                  ContentValue& out) {
    if (json.is_null()) return true;
    const Json* asset = Member(json, "asset");
    if (!asset) return WrongType(c, pointer, "{\"asset\": \"path\"}", json);
    AssetKind kind =
        type.target.kind == RefTarget::Kind::Template ? AssetKind::Template : AssetKind::Configuration;
    return ResolveAsset(asset->get<std::string>(), kind, type.target, c, pointer, out);
}

// Unlike an asset reference, a scene is not loaded: its existence is checked and the path is kept
// as text.
bool ReadScene(const Json& json, const Context& c, const std::string& pointer, ContentValue& out) {
    if (json.is_null()) return true;
    const Json* scene = Member(json, "scene");
    if (!scene) return WrongType(c, pointer, "{\"scene\": \"Scenes/Name\"}", json);
    std::string path = scene->get<std::string>(), reason;
    if (!AssetPath::IsSafe(path, reason)) return Fail(c, pointer, "bad scene path '" + path + "': " + reason);
    path = AssetPath::StripSuffix(path, AssetKind::Scene);
    if (!c.database->Exists(path, AssetKind::Scene))
        return Fail(c, pointer, "reference to a missing scene '" + path + "'");
    out.kind = ContentValue::Kind::Scene;
    out.text = path;
    return true;
}

bool ReadEvents(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
                ContentValue& out) {
    if (!json.is_array()) return WrongType(c, pointer, "an array of event entries", json);
    return ReadItems(json, pointer, out, [&](const Json& item, const std::string& at, ContentValue& v) {
        return ReadEventCall(item, type, c, at, v);
    });
}

}  // namespace

// Picks the reader for the field's kind; Array, Map, Optional and Record come back here for their
// inner values, so nesting follows the type.
bool ReadValue(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
               ContentValue& out) {
    // The readers rely on this reset: for null several return true without touching out, and an
    // old value would otherwise survive.
    out = ContentValue{};
    switch (type.kind) {
        case FieldKind::Bool:
            return ReadBool(json, c, pointer, out);
        case FieldKind::Int:
            return ReadInt(json, c, pointer, out);
        case FieldKind::Float:
            return ReadFloat(json, c, pointer, out);
        case FieldKind::String:
            return ReadString(json, c, pointer, out);
        case FieldKind::Enum:
            return ReadEnum(json, type, c, pointer, out);
        case FieldKind::Vector2:
        case FieldKind::Vector3:
        case FieldKind::Quaternion:
        case FieldKind::Color:
            return ReadVector(json, type.kind, c, pointer, out);
        case FieldKind::Array:
            return ReadArray(json, type, c, pointer, out);
        case FieldKind::Map:
            return ReadMap(json, type, c, pointer, out);
        case FieldKind::Optional:
            return ReadOptional(json, type, c, pointer, out);
        case FieldKind::Record:
            return ReadRecord(json, type, c, pointer, out);
        case FieldKind::ObjectRef:
            return ReadObjectRef(json, type, c, pointer, out);
        case FieldKind::AssetRef:
            return ReadAssetRef(json, type, c, pointer, out);
        case FieldKind::Scene:
            return ReadScene(json, c, pointer, out);
        case FieldKind::Curve:
            return ReadCurve(json, c, pointer, out);
        case FieldKind::Events:
            return ReadEvents(json, type, c, pointer, out);
    }
    return false;
}

namespace {

std::string NumberText(double value) {
    char text[32];
    // Whole numbers print without decimals below this bound, which also keeps %.0f within text's
    // 32 characters: 5 gives "5", 0.25 gives "0.25" and 2e15 gives "2e+15".
    const bool whole = std::fabs(value) < 1e15 && value == std::trunc(value);
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.9g", value);
    return text;
}

bool Within(double number, const ValueRange& range) {
    return number >= range.min && number <= range.max;  // false for NaN too
}

// Whether every number of value lies in range; otherwise outside is the first that does not.
bool Within(const ContentValue& value, const ValueRange& range, double& outside) {
    // Stores the number before testing it, so when a check fails outside already holds the
    // culprit; after success its content means nothing.
    auto check = [&](double number) {
        outside = number;
        return Within(number, range);
    };
    switch (value.kind) {
        case ContentValue::Kind::Int:
            return check(static_cast<double>(value.integer));
        case ContentValue::Kind::Float:
            return check(value.number);
        case ContentValue::Kind::Floats:
            // Stops at the count ReadVector stored. cmp_less compares the two by value, where a
            // plain < would turn a negative count into a huge one.
            for (size_t i = 0; i < value.floats.size() && std::cmp_less(i, value.integer); ++i)
                if (!check(value.floats[i])) return false;
            return true;
        case ContentValue::Kind::List:
            for (const ContentValue& item : value.items)
                if (!Within(item, range, outside)) return false;
            return true;
        // Kinds such as String or Record have no number of their own to test; a record's fields
        // were checked by ReadFields when they were read.
        default:
            return true;
    }
}

}  // namespace

bool CheckRange(const ContentValue& value, const ValueRange& range, const std::string& name, const Context& c,
                const std::string& pointer) {
    double outside = 0.0;
    if (Within(value, range, outside)) return true;
    return Fail(c, pointer,
                "the value " + NumberText(outside) + " is outside the range of " + name + " (" +
                    NumberText(range.min) + " to " + NumberText(range.max) + ")");
}

bool CheckRequired(const Json& object, const TypeInfo& type, const Context& c, const std::string& pointer) {
    bool ok = true;
    for (const FieldInfo& field : type.fields) {
        if (!field.missing) continue;
        auto value = object.find(field.name);
        // A null counts as absent, even for a type whose reader accepts null. The error points at
        // the object, because the member itself may not exist.
        if (value == object.end() || value->is_null())
            ok = Fail(c, pointer, "required field \"" + field.name + "\" is missing");
    }
    return ok;
}

// Appends a field index and value for each key that reads well and keeps going after a failure, so
// out can hold entries even when the result is false.
bool ReadFields(const Json& object, const TypeInfo& type, const Context& c, const std::string& pointer,
                std::vector<TemplateFieldValue>& out, std::initializer_list<const char*> skip) {
    bool ok = true;
    for (const auto& [key, value] : object.items()) {
        bool skipped = false;
        for (const char* s : skip) skipped = skipped || key == s;
        if (skipped) continue;
        int index = type.FieldIndex(key);
        std::string at = Child(pointer, key);
        if (index < 0) {
            ok = Fail(c, at, "unknown field '" + key + "' on " + type.name);
            continue;
        }
        TemplateFieldValue field{index, {}};
        const FieldInfo& info = type.fields[static_cast<size_t>(index)];
        // The range is tested only after a successful read, so a value of the wrong type does not
        // get a range error on top.
        if (ReadValue(value, *info.type, c, at, field.value) &&
            (!info.range || CheckRange(field.value, *info.range, info.name, c, at))) {
            out.push_back(std::move(field));
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace Engine::ContentReader
