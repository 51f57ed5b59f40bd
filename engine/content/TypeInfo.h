#pragma once
// A registered type: component, configuration asset, value record or scene
// object. Holds the factory, the designer fields, the read-only properties that
// summaries print and the methods that event lists may call. Made by TypeRegistry (TypeRegistry.h).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/FieldInfo.h"
#include "engine/content/MethodInfo.h"
#include "engine/content/PropertyInfo.h"

namespace Engine {

enum class TypeKind : uint8_t { Component, Configuration, Record, SceneObject };

class TypeInfo {
public:
    TypeInfo(std::string typeName, TypeKind typeKind, std::type_index type)
        : name(std::move(typeName)), kind(typeKind), cppType(type) {}

    std::string name;
    TypeKind kind;
    std::type_index cppType;
    const TypeInfo* base = nullptr;                 ///< set by TypeBuilder::Inherit
    std::unique_ptr<Object> (*create)() = nullptr;  ///< nullptr for abstract types and records
    void* (*self)(Object*) = nullptr;               ///< the object as the owner its field accesses expect
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;  ///< read-only members that summaries print
    std::vector<MethodInfo> methods;

    /// The field called fieldName, or nullptr.
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Index of the field called fieldName in fields, or -1.
    int FieldIndex(std::string_view fieldName) const;
    /// The method called methodName, or nullptr.
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Whether content can create it (it has a factory).
    bool IsCreatable() const { return create != nullptr; }
    /// Whether this type is other or inherits it through TypeBuilder::Inherit.
    bool IsA(const TypeInfo& other) const;
    /// Whether instances of this type satisfy a reference target (checked once on a probe, then cached).
    bool Satisfies(bool (*accepts)(const Object*)) const;

private:
    mutable std::vector<std::pair<bool (*)(const Object*), bool>> _satisfies;
};

/// The registered type of a C++ type, or nullptr (lookup in the global registry).
const TypeInfo* FindTypeInfo(std::type_index type);
/// The registered enum of a C++ enum type, or nullptr.
const EnumInfo* FindEnumInfo(std::type_index type);

}  // namespace Engine
