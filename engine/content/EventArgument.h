#pragma once
// The argument an event list passes to a registered method: a designer-set
// value stored with the entry, or the value given to EventList::Invoke.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/FieldType.h"
#include "engine/core/Ref.h"

namespace Engine {

struct EventArgument {
    ArgKind kind = ArgKind::None;
    bool boolean = false;
    int integer = 0;
    float number = 0.0f;
    std::string text;
    ObjectHandle object;  ///< ArgKind::Object
};

namespace ArgDetail {
template <class>
inline constexpr bool kUnsupported = false;
template <class A>
using Decay = std::remove_cvref_t<A>;
template <class A>
using ObjectOf = std::remove_pointer_t<Decay<A>>;
}  // namespace ArgDetail

/// The argument kind of a C++ parameter type: bool, int, float, strings, or a pointer/reference to an object.
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = ArgDetail::Decay<A>;
    if constexpr (std::is_same_v<D, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_same_v<D, int>) {
        return ArgKind::Int;
    } else if constexpr (std::is_same_v<D, float>) {
        return ArgKind::Float;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return ArgKind::String;
    } else if constexpr (std::is_class_v<ArgDetail::ObjectOf<A>> &&
                         (std::is_pointer_v<D> || std::is_reference_v<A>)) {
        return ArgKind::Object;
    } else {
        static_assert(ArgDetail::kUnsupported<A>, "event arguments are bool, int, float, strings or objects");
        return ArgKind::None;
    }
}

/// Wraps a C++ value as an event argument.
template <class A>
EventArgument MakeEventArgument(const std::remove_reference_t<A>& value) {
    EventArgument argument;
    argument.kind = ArgKindOf<A>();
    using D = ArgDetail::Decay<A>;
    if constexpr (ArgKindOf<A>() == ArgKind::Bool) {
        argument.boolean = value;
    } else if constexpr (ArgKindOf<A>() == ArgKind::Int) {
        argument.integer = value;
    } else if constexpr (ArgKindOf<A>() == ArgKind::Float) {
        argument.number = value;
    } else if constexpr (ArgKindOf<A>() == ArgKind::String) {
        argument.text = std::string(value);
    } else if constexpr (std::is_pointer_v<D>) {
        argument.object = Ref<ArgDetail::ObjectOf<A>>(const_cast<ArgDetail::ObjectOf<A>*>(value)).handle();
    } else {
        argument.object = Ref<ArgDetail::ObjectOf<A>>(const_cast<ArgDetail::ObjectOf<A>*>(&value)).handle();
    }
    return argument;
}

/// A test of whether an object argument fits the C++ parameter type A.
template <class A>
bool AcceptsArgumentObject(const Object* object) {
    return dynamic_cast<const ArgDetail::ObjectOf<A>*>(object) != nullptr;
}

}  // namespace Engine
