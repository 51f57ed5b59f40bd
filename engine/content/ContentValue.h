#pragma once
// A designer value after loading and validation: the checked form of one JSON
// value, ready to be written into fields any number of times (every
// instantiation of a template applies the same values).
//
// Local references are indices into the flat node and component lists of one
// template or scene; asset references are liveness handles of loaded assets.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class MethodInfo;

struct ContentValue {
    enum class Kind : uint8_t {
        Null,       ///< absent optional, empty reference
        Bool,       ///< boolean
        Int,        ///< integer, also enum members (integer holds the member value)
        Float,      ///< number
        String,     ///< text
        Floats,     ///< vectors, quaternions, colours (floats, count in integer)
        List,       ///< arrays, dictionaries (items carry key / integer key), curves
        Record,     ///< nested value record: items carry field indices
        LocalRef,   ///< scene object (component < 0) or component inside the same template
        AssetRef,   ///< loaded asset
        Scene,      ///< scene asset path in text
        EventCall,  ///< one event list entry: items[0] target, items[1] optional argument
    };

    Kind kind = Kind::Null;
    bool boolean = false;
    int64_t integer = 0;
    double number = 0.0;
    std::array<float, 4> floats{};
    std::string text;
    std::string key;                     ///< dictionary entry key (string-keyed dictionaries)
    int64_t enumKey = 0;                 ///< dictionary entry key (enum-keyed dictionaries)
    int32_t field = -1;                  ///< record entry: index of the field in the record's type
    int32_t node = -1;                   ///< local reference: node index
    int32_t component = -1;              ///< local reference: component index, -1 for the node itself
    ObjectHandle asset;                  ///< asset reference
    const MethodInfo* method = nullptr;  ///< event call: the registered method
    std::vector<ContentValue> items;

    bool IsNull() const { return kind == Kind::Null; }
};

class GameObject;
class Component;

/// What local references resolve to while values are written into a fresh tree.
struct ResolveContext {
    const std::vector<GameObject*>* nodes = nullptr;
    const std::vector<Component*>* components = nullptr;

    /// The node of a local reference, or nullptr.
    GameObject* Node(const ContentValue& value) const;
    /// The component of a local reference, or nullptr.
    Component* ComponentOf(const ContentValue& value) const;
    /// The object a reference value names: node, component or asset; nullptr for null.
    Object* Resolve(const ContentValue& value) const;
};

}  // namespace Engine
