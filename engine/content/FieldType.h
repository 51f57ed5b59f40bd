#pragma once
// The description of a designer field's type: what the loader accepts, what the
// validator checks and how the member summary prints it. Built once per C++
// field type by FieldTraits (FieldTraits.h); registrations never spell it out.
#include <cstdint>
#include <string>

namespace Engine {

class Object;
class TypeInfo;
struct EnumInfo;

enum class FieldKind : uint8_t {
    Bool,
    Int,
    Float,
    String,
    Enum,        ///< member name
    Vector2,     ///< [x, y]
    Vector3,     ///< [x, y, z]
    Quaternion,  ///< [x, y, z] Euler degrees or [x, y, z, w]
    Color,       ///< [r, g, b(, a)] or "#rrggbb(aa)"
    Array,       ///< JSON array of element
    Map,         ///< JSON object: string keys, or enum member names when keyEnum is set
    Optional,    ///< null or element
    Record,      ///< JSON object of the record's fields
    ObjectRef,   ///< {"ref": "#id"} / {"ref": "#id/Type"} inside the same template
    AssetRef,    ///< {"asset": "Prefabs/Bee"}
    Scene,       ///< {"scene": "Scenes/Game"}
    Curve,       ///< [[time, value(, inTangent, outTangent)], ...]
    Events,      ///< [{"target": "#id/Type", "method": "Name", "arg": value}, ...]
};

/// Readable name of a field kind ("bool", "3D vector", ...).
const char* ToString(FieldKind kind);

/// Argument of a registered method or of an event list.
enum class ArgKind : uint8_t { None, Bool, Int, Float, String, Object };

/// Readable name of an argument kind.
const char* ToString(ArgKind kind);

/// What a reference may point to, and the test of an object's dynamic type.
struct RefTarget {
    enum class Kind : uint8_t { None, GameObject, Transform, Component, Template, Configuration, Any };
    Kind kind = Kind::None;
    /// True when the object is (or implements) the referenced C++ type.
    bool (*accepts)(const Object*) = nullptr;
    /// Display name of the referenced type.
    std::string (*name)() = nullptr;
};

struct FieldType {
    FieldKind kind = FieldKind::Bool;
    const FieldType* element = nullptr;       ///< Array, Map values, Optional
    const EnumInfo* (*enumInfo)() = nullptr;  ///< Enum members, or the keys of an enum-keyed Map
    const TypeInfo* (*record)() = nullptr;    ///< Record type
    RefTarget target;                         ///< ObjectRef, AssetRef; Events: object argument
    ArgKind eventArgument = ArgKind::None;    ///< Events: the argument Invoke passes
    std::string (*cppName)() = nullptr;       ///< C++ type for messages (records, enums)
};

}  // namespace Engine
