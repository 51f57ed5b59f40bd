/*
 * Keeps the process-wide list of registered types and enums, answers lookups by name or by C++
 * type, and enforces the naming rules behind TypeBuilder. A registration starts with Add, whose
 * TypeInfo the builder then fills through the BuilderDetail functions; lookups return pointers
 * into that same storage. A refused registration logs an error and carries on. A base has to be
 * registered before a type that inherits it, because its members are copied at that moment.
 */
#include "engine/content/TypeRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

// Built on the first call, so code that registers types during static initialisation can use it
// whatever the order of the source files.
TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

// Returns the entry for the builder to fill. Even a refused name yields a usable reference, so a
// registration chain needs no error check.
TypeInfo& TypeRegistry::Add(std::string_view name, TypeKind kind, std::type_index type) {
    for (auto& info : _types) {
        // The same C++ type registered again is reset in place: fields, methods, factory, base and
        // cached answers are dropped, but the address stays, so pointers held elsewhere lead to
        // the new content.
        if (info->cppType == type) {
            *info = TypeInfo(std::string(name), kind, type);
            return *info;
        }
    }
    if (Find(name)) {
        Log::Error("TypeRegistry: the type name '" + std::string(name) +
                   "' is already registered; ignoring the second registration");
        // Kept alive outside _types: the chained calls still have an object to write to, while
        // Find and Types don't return it.
        _rejected.push_back(std::make_unique<TypeInfo>(std::string(name), kind, type));
        return *_rejected.back();
    }
    _types.push_back(std::make_unique<TypeInfo>(std::string(name), kind, type));
    return *_types.back();
}

// A repeated C++ enum type gets its name and members replaced inside the existing entry; a name
// held by another enum type is refused and the first one stays as it was.
void TypeRegistry::AddEnum(std::string_view name, std::type_index type,
                           std::vector<std::pair<std::string, int64_t>> members) {
    for (auto& entry : _enums)
        if (entry->type == type) {
            entry->info = EnumInfo{std::string(name), std::move(members)};
            return;
        }
    if (FindEnum(name)) {
        Log::Error("TypeRegistry: the enum name '" + std::string(name) +
                   "' is already registered; ignoring the second registration");
        return;
    }
    _enums.push_back(
        std::make_unique<EnumEntry>(EnumEntry{type, EnumInfo{std::string(name), std::move(members)}}));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const auto& info : _types)
        if (info->name == name) return info.get();
    return nullptr;
}

// Matches the exact C++ type: an unregistered subclass gets nullptr, not the entry of its
// registered base.
const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    for (const auto& info : _types)
        if (info->cppType == type) return info.get();
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::string_view name) const {
    for (const auto& entry : _enums)
        if (entry->info.name == name) return &entry->info;
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    for (const auto& entry : _enums)
        if (entry->type == type) return &entry->info;
    return nullptr;
}

// A snapshot in order of first registration; the registry still owns the entries.
std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> out;
    out.reserve(_types.size());
    for (const auto& info : _types) out.push_back(info.get());
    return out;
}

const TypeInfo* FindTypeInfo(std::type_index type) {
    return TypeRegistry::Global().Find(type);
}
const EnumInfo* FindEnumInfo(std::type_index type) {
    return TypeRegistry::Global().FindEnum(type);
}

// ---- TypeInfo ----

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // The result points into the fields vector, so adding another field may invalidate it; hold
    // the index while a type is still being built.
    int index = FieldIndex(fieldName);
    return index < 0 ? nullptr : &fields[static_cast<size_t>(index)];
}

int TypeInfo::FieldIndex(std::string_view fieldName) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName) return static_cast<int>(i);
    return -1;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& method : methods)
        if (method.name == methodName) return &method;
    return nullptr;
}

// Compares entry addresses along the base links, so a type counts as itself and C++ inheritance
// without an Inherit call isn't seen.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::Satisfies(bool (*accepts)(const Object*)) const {
    if (!accepts) return false;
    for (const auto& [test, result] : _satisfies)
        if (test == accepts) return result;
    // A probe instance answers the dynamic type question; it is never attached or woken.
    bool result = false;
    // A type without a factory answers false. That answer is cached too, so create has to be set
    // before the first question.
    if (create) {
        std::unique_ptr<Object> probe = create();
        result = accepts(probe.get());
    }
    _satisfies.emplace_back(accepts, result);
    return result;
}

// ---- builder checks ----

namespace {

// "type" is refused for every kind, "enabled" just for components: a record may have a field
// called "enabled".
bool IsReserved(TypeKind kind, std::string_view name) {
    if (name == "type") return true;
    return kind == TypeKind::Component && name == "enabled";
}

// Fields and properties share one set of names; methods are checked separately.
bool HasMember(const TypeInfo& info, std::string_view name) {
    return info.FindField(name) ||
           std::any_of(info.properties.begin(), info.properties.end(),
                       [&](const PropertyInfo& property) { return property.name == name; });
}

}  // namespace

// The builder remembers the name only on true. After a refusal it holds an empty name, so a
// following Range or Required is rejected instead of changing an earlier field.
bool BuilderDetail::AddField(TypeInfo& info, std::string_view name, const FieldType* type,
                             std::shared_ptr<const FieldAccess> access) {
    if (IsReserved(info.kind, name)) {
        Log::Error("TypeRegistry: " + info.name + "." + std::string(name) +
                   " uses a reserved content key; field ignored");
        return false;
    }
    if (HasMember(info, name)) {
        Log::Error("TypeRegistry: " + info.name + " registers the field '" + std::string(name) +
                   "' twice; second ignored");
        return false;
    }
    info.fields.push_back(FieldInfo{std::string(name), type, std::move(access), std::nullopt, {}});
    return true;
}

// Reserved keys are allowed here, since content never sets a property.
void BuilderDetail::AddProperty(TypeInfo& info, std::string_view name,
                                std::shared_ptr<const MemberReader> access, bool classField) {
    if (HasMember(info, name)) {
        Log::Error("TypeRegistry: " + info.name + " registers the member '" + std::string(name) +
                   "' twice; second ignored");
        return;
    }
    info.properties.push_back(PropertyInfo{std::string(name), std::move(access), classField});
}

void BuilderDetail::SetRange(TypeInfo& info, const std::string& fieldName, ValueRange range) {
    const int index = fieldName.empty() ? -1 : info.FieldIndex(fieldName);
    // Written as a negation so that a NaN bound is refused as well. Equal bounds pass: Range(5, 5)
    // is kept, Range(5, 1) is not.
    if (index < 0 || !(range.min <= range.max)) {
        Log::Error("TypeRegistry: " + info.name + ": a range needs a field registered just before it and " +
                   "min <= max; range ignored");
        return;
    }
    info.fields[static_cast<size_t>(index)].range = range;
}

void BuilderDetail::AddMethod(TypeInfo& info, MethodInfo method) {
    auto same = std::find_if(info.methods.begin(), info.methods.end(),
                             [&](const MethodInfo& m) { return m.name == method.name; });
    // The replacement takes over the old slot, and the argument type plays no part: a second
    // "Sting" with another parameter replaces the first.
    if (same != info.methods.end()) {
        *same = std::move(method);  // a derived registration overrides an inherited method
        return;
    }
    info.methods.push_back(std::move(method));
}

// On false, Inherit returns before it copies any member. The pointer is kept for IsA, so the base
// entry must stay alive.
bool BuilderDetail::SetBase(TypeInfo& info, const TypeInfo* base, const std::string& baseName) {
    if (!base) {
        Log::Error("TypeRegistry: " + info.name + " inherits " + baseName + ", which is not registered yet");
        return false;
    }
    info.base = base;
    return true;
}

// ---- names ----

const char* ToString(FieldKind kind) {
    // Gives descriptive words rather than enumerator names, such as "number" for Float. The texts
    // are literals, so a caller may keep the pointer.
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "integer";
        case FieldKind::Float:
            return "number";
        case FieldKind::String:
            return "string";
        case FieldKind::Enum:
            return "enum member name";
        case FieldKind::Vector2:
            return "2D vector";
        case FieldKind::Vector3:
            return "3D vector";
        case FieldKind::Quaternion:
            return "rotation";
        case FieldKind::Color:
            return "colour";
        case FieldKind::Array:
            return "array";
        case FieldKind::Map:
            return "dictionary";
        case FieldKind::Optional:
            return "optional value";
        case FieldKind::Record:
            return "record";
        case FieldKind::ObjectRef:
            return "object reference";
        case FieldKind::AssetRef:
            return "asset reference";
        case FieldKind::Scene:
            return "scene reference";
        case FieldKind::Curve:
            return "curve";
        case FieldKind::Events:
            return "event list";
    }
    return "?";
}

const char* ToString(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "integer";
        case ArgKind::Float:
            return "number";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
    }
    // Reached only by a value outside the enumerators listed above.
    return "?";
}

}  // namespace Engine
