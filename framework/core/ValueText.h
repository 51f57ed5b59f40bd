#pragma once
// The ordinary text form of a value, used by log lines, messages and member summaries.
//
//   std::string text;
//   Core::AppendValueText(text, 1.5f);   // "1.5"
//   Core::ToValueText(someRef);           // the object's name, or "" once it is destroyed
//
// Numbers print as Engine::AppendNumberText does (floats in their shortest exact form), bools as
// true/false, enums through a ToString found next to the enum (else their
// number), engine objects and Refs by name (empty when null or destroyed),
// vectors as (x, y, z), types with ToString or operator<< through them, and any
// other type (records) as its formatted type name.
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/NumberText.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/FormattedName.h"

namespace Brisklet::Tavoro::Common::Core {

/// Appends the object's name, nothing for a null object.
void AppendObjectText(std::string& out, const Engine::Object* object);

namespace ValueTextDetail {
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string_view>;
};
template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};
}  // namespace ValueTextDetail

/// Appends the text form of value to out.
template <class T>
void AppendValueText(std::string& out, const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<V, char>) {
        out += value;
    } else if constexpr (std::is_integral_v<V> || std::is_floating_point_v<V>) {
        Engine::AppendNumberText(out, value);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (ValueTextDetail::HasFreeToString<V>) {
            out += std::string_view(ToString(value));
        } else {
            AppendValueText(out, static_cast<std::underlying_type_t<V>>(value));
        }
    } else if constexpr (std::is_pointer_v<V> &&
                         std::is_base_of_v<Engine::Object, std::remove_pointer_t<V>>) {
        AppendObjectText(out, value);
    } else if constexpr (std::is_same_v<V, Engine::Vector2>) {
        Engine::AppendFloatsText(out, &value.x, 2);
    } else if constexpr (std::is_same_v<V, Engine::Vector3>) {
        Engine::AppendFloatsText(out, &value.x, 3);
    } else if constexpr (std::is_same_v<V, Engine::Quaternion>) {
        Engine::AppendFloatsText(out, &value.x, 4);
    } else if constexpr (std::is_same_v<V, Engine::Color>) {
        out += "RGBA";
        Engine::AppendFloatsText(out, &value.r, 4);
    } else if constexpr (ValueTextDetail::HasMemberToString<V>) {
        out += std::string_view(value.ToString());
    } else if constexpr (ValueTextDetail::HasFreeToString<V>) {
        out += std::string_view(ToString(value));
    } else if constexpr (ValueTextDetail::Streamable<V>) {
        std::ostringstream stream;
        stream << value;
        out += stream.str();
    } else {
        out += Utility::Utils::GetFormattedName<V>();
    }
}

/// Refs print their object's name, or nothing once it is destroyed.
template <class T>
void AppendValueText(std::string& out, const Engine::Ref<T>& ref) {
    T* object = ref.get();
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        AppendObjectText(out, object);
    } else {
        AppendObjectText(out, dynamic_cast<const Engine::Object*>(object));
    }
}

/// The text form of value.
template <class T>
std::string ToValueText(const T& value) {
    std::string out;
    AppendValueText(out, value);
    return out;
}

}  // namespace Brisklet::Tavoro::Common::Core
