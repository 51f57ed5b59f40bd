/*
 * Gives each supported C++ member type a FieldTraits specialization with four static functions:
 * Type describes the type, Apply writes a loaded ContentValue into the member, Text prints it and
 * Collect gathers handles of referenced assets. Container traits call the traits of their element
 * type, so nested types are handled by recursion at compile time. Work that needs no template goes
 * to the FieldDetail functions through type-erased pointers. Apply on a scene object reference
 * needs a ResolveContext whose nodes and components already exist. AppendFieldText sits on top and
 * handles the plain style before falling back to Text.
 */
#pragma once
// How each C++ field type is described, written from loaded content, printed
// and scanned for asset references. Registrations (TypeBuilder::Field) pick the
// traits from the member's type, so a field is declared by name and member only.
//
// Supported member types: bool, int, float, double, std::string, registered
// enums, Vector2, Vector3, Quaternion, Color, std::vector<T>, std::map /
// std::unordered_map keyed by std::string or a registered enum, std::optional<T>,
// registered records (plain structs), Ref<T> to scene objects, transforms,
// components (or interfaces they implement), object templates (Prefab) and
// configuration assets, SceneReference, AnimationCurve and EventList<...>.
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/content/EnumInfo.h"
#include "engine/content/EventList.h"
#include "engine/content/MemberReader.h"
#include "engine/content/SceneReference.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// A forward declaration is enough to name Ref<Prefab> here; the type test goes through
// FieldDetail::IsTemplate, so Accepts never needs the full class.
class Prefab;

namespace FieldDetail {
/// The registered name of a C++ type, else its C++ name.
std::string NameOf(std::type_index type);
// Takes no arguments so that its address can be stored in FieldType::cppName or RefTarget::name;
// the name is then looked up when a message needs it, not when the description is built.
template <class T>
std::string NameOfType() {
    return NameOf(std::type_index(typeid(T)));
}
// Stored by address in FieldType::record. Since the lookup runs at each call, a record's
// description can be built before the record itself is registered.
template <class T>
const TypeInfo* LookupType() {
    return FindTypeInfo(std::type_index(typeid(T)));
}
template <class E>
const EnumInfo* LookupEnum() {
    return FindEnumInfo(std::type_index(typeid(E)));
}
/// Whether an object is an object template (defined with Prefab).
bool IsTemplate(const Object* object);
void AppendQuoted(std::string& out, const std::string& text);
void AppendObject(std::string& out, const Object* object);
void AppendEnum(std::string& out, const EnumInfo* info, int64_t value);
// The record functions see only a void pointer, so info must describe exactly the type behind it.
// FieldTraits keeps the two in step by deriving both from the same M.
void AppendRecord(std::string& out, const TypeInfo* info, const void* record);
void ApplyRecord(const TypeInfo* info, void* record, const ContentValue& value,
                 const ResolveContext& context);
void CollectRecord(const TypeInfo* info, const void* record, std::vector<ObjectHandle>& out);
void ApplyEvents(EventListBase& list, const ContentValue& value, const ResolveContext& context);
void AppendEvents(std::string& out, const EventListBase& list);
AnimationCurve ToCurve(const ContentValue& value);
void AppendCurve(std::string& out, const AnimationCurve& curve);

// Shared description for kinds that need nothing beyond the kind itself. There is one static
// object per FieldKind, built on first use and kept until program exit, so container descriptions
// can hold its address in element.
template <FieldKind K>
const FieldType& Simple() {
    static const FieldType type = [] {
        FieldType t;
        t.kind = K;
        return t;
    }();
    return type;
}

/// Traits of value types that reference no assets.
struct NoAssets {
    // Accepts any value and adds nothing, which lets containers call Collect on their elements
    // without asking whether the element type can refer to assets.
    template <class M>
    static void Collect(const M&, std::vector<ObjectHandle>&) {}
};
}  // namespace FieldDetail

/// Primary traits: a registered value record (a plain struct registered with TypeRegistry::Record).
template <class M, class Enable = void>
struct FieldTraits {
    // Any type without a specialization lands here, so a member of type unsigned, for example,
    // stops the build with this message. A plain struct passes both asserts even when it is not
    // registered, because registration is only looked up at run time.
    static_assert(std::is_class_v<M>, "unsupported field type: use a supported type or a registered record");
    static_assert(!std::is_base_of_v<Object, M>, "objects are referenced through Ref<T>");
    // Exists only in the primary template. The FieldDetail::Record concept detects records by its
    // presence, so a specialization must not declare it.
    static constexpr bool kRecord = true;
    static const FieldType& Type() {
        static const FieldType type = [] {
            FieldType t;
            t.kind = FieldKind::Record;
            // Holds the lookup function, not its result, and does not visit the record's fields. A
            // record that contains a vector of itself can therefore be described without endless
            // recursion.
            t.record = &FieldDetail::LookupType<M>;
            t.cppName = &FieldDetail::NameOfType<M>;
            return t;
        }();
        return type;
    }
    static void Apply(const ContentValue& v, M& out, const ResolveContext& c) {
        FieldDetail::ApplyRecord(FieldDetail::LookupType<M>(), &out, v, c);
    }
    static void Text(const M& value, std::string& out) {
        FieldDetail::AppendRecord(out, FieldDetail::LookupType<M>(), &value);
    }
    static void Collect(const M& value, std::vector<ObjectHandle>& out) {
        FieldDetail::CollectRecord(FieldDetail::LookupType<M>(), &value, out);
    }
};

template <>
struct FieldTraits<bool> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::Bool>(); }
    // Reads the boolean member without looking at the kind. Like most Apply functions here, it
    // relies on the value already matching what Type() describes.
    static void Apply(const ContentValue& v, bool& out, const ResolveContext&) { out = v.boolean; }
    static void Text(bool value, std::string& out) { out += value ? "true" : "false"; }
};

template <class N>
struct FieldTraits<
    N, std::enable_if_t<std::is_same_v<N, int> || std::is_same_v<N, float> || std::is_same_v<N, double>>>
    : FieldDetail::NoAssets {
    static const FieldType& Type() {
        // float and double both report FieldKind::Float and so share one description object; the
        // width matters only in Apply and Text.
        return FieldDetail::Simple < std::is_same_v<N, int> ? FieldKind::Int : FieldKind::Float > ();
    }
    static void Apply(const ContentValue& v, N& out, const ResolveContext&) {
        // Content may write a whole number for a floating-point field: 3 arrives as Kind::Int and
        // must be read from integer, giving 3.0. Going through double loses nothing for an int
        // member, since a double holds every 32-bit integer exactly.
        out = static_cast<N>(v.kind == ContentValue::Kind::Int ? static_cast<double>(v.integer) : v.number);
    }
    static void Text(N value, std::string& out) { AppendNumberText(out, value); }
};

template <>
struct FieldTraits<std::string> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::String>(); }
    static void Apply(const ContentValue& v, std::string& out, const ResolveContext&) { out = v.text; }
    static void Text(const std::string& value, std::string& out) { FieldDetail::AppendQuoted(out, value); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : FieldDetail::NoAssets {
    static const FieldType& Type() {
        static const FieldType type = [] {
            FieldType t;
            t.kind = FieldKind::Enum;
            t.enumInfo = &FieldDetail::LookupEnum<E>;
            t.cppName = &FieldDetail::NameOfType<E>;
            return t;
        }();
        return type;
    }
    static void Apply(const ContentValue& v, E& out, const ResolveContext&) {
        // Expects the numeric value of the enum member in v.integer; a member name must have been
        // translated before this point, as no name lookup happens here.
        out = static_cast<E>(v.integer);
    }
    static void Text(E value, std::string& out) {
        FieldDetail::AppendEnum(out, FieldDetail::LookupEnum<E>(), static_cast<int64_t>(value));
    }
};

template <>
struct FieldTraits<Vector2> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::Vector2>(); }
    static void Apply(const ContentValue& v, Vector2& out, const ResolveContext&) {
        out = {v.floats[0], v.floats[1]};
    }
    // Passes the address of x and a count, so x and y must stay adjacent floats in this order. The
    // Vector3 and Color printers depend on their layout in the same way.
    static void Text(Vector2 value, std::string& out) { AppendFloatsText(out, &value.x, 2); }
};

template <>
struct FieldTraits<Vector3> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::Vector3>(); }
    static void Apply(const ContentValue& v, Vector3& out, const ResolveContext&) {
        out = {v.floats[0], v.floats[1], v.floats[2]};
    }
    static void Text(Vector3 value, std::string& out) { AppendFloatsText(out, &value.x, 3); }
};

template <>
struct FieldTraits<Quaternion> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::Quaternion>(); }
    static void Apply(const ContentValue& v, Quaternion& out, const ResolveContext&) {
        // Takes all four floats as quaternion components. Content written as three Euler angles
        // must already be converted, although Text prints the value back as angles.
        out = Quaternion(v.floats[0], v.floats[1], v.floats[2], v.floats[3]);
    }
    /// Prints Euler angles in degrees, the form designers write.
    static void Text(Quaternion value, std::string& out) {
        Vector3 euler = value.EulerAngles();
        AppendFloatsText(out, &euler.x, 3);
    }
};

template <>
struct FieldTraits<Color> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::Color>(); }
    static void Apply(const ContentValue& v, Color& out, const ResolveContext&) {
        out = Color(v.floats[0], v.floats[1], v.floats[2], v.floats[3]);
    }
    static void Text(Color value, std::string& out) {
        out += "RGBA";
        AppendFloatsText(out, &value.r, 4);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static const FieldType& Type() {
        static const FieldType type = [] {
            FieldType t;
            t.kind = FieldKind::Array;
            // Building the element description first makes nesting work: for
            // std::vector<std::vector<int>> this yields Array, whose element is Array, whose
            // element is Int. The stored address stays valid because each description is a static
            // object.
            t.element = &FieldTraits<T>::Type();
            return t;
        }();
        return type;
    }
    static void Apply(const ContentValue& v, std::vector<T>& out, const ResolveContext& c) {
        // Clearing before resizing makes every element start from its default value. With resize
        // alone, old elements would survive and could show through where a record's content leaves
        // a field out.
        out.clear();
        out.resize(v.items.size());
        for (size_t i = 0; i < v.items.size(); ++i) {
            // std::vector<bool> returns a proxy object from operator[], which cannot bind to the
            // bool& that FieldTraits<bool>::Apply takes, so the bit is assigned directly.
            if constexpr (std::is_same_v<T, bool>) {
                out[i] = v.items[i].boolean;
            } else {
                FieldTraits<T>::Apply(v.items[i], out[i], c);
            }
        }
    }
    // Elements are printed by their own traits, in content form: an int vector holding 1 and 2
    // gives "[1, 2]", and an empty one gives "[]".
    static void Text(const std::vector<T>& value, std::string& out) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            FieldTraits<T>::Text(value[i], out);
        }
        out += ']';
    }
    static void Collect(const std::vector<T>& value, std::vector<ObjectHandle>& out) {
        // Booleans refer to no assets, so the packed vector is skipped without being walked.
        if constexpr (!std::is_same_v<T, bool>)
            for (const T& element : value) FieldTraits<T>::Collect(element, out);
    }
};

/// String- and enum-keyed dictionaries (std::map and std::unordered_map).
template <class Map>
struct MapFieldTraits {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static_assert(std::is_same_v<K, std::string> || std::is_enum_v<K>,
                  "dictionary keys are strings or enums");
    static const FieldType& Type() {
        static const FieldType type = [] {
            FieldType t;
            t.kind = FieldKind::Map;
            t.element = &FieldTraits<V>::Type();
            // Set only for enum keys. A null enumInfo on a Map description therefore means that
            // the keys are plain strings.
            if constexpr (std::is_enum_v<K>) t.enumInfo = &FieldDetail::LookupEnum<K>;
            return t;
        }();
        return type;
    }
    static void Apply(const ContentValue& v, Map& out, const ResolveContext& c) {
        // Replaces the whole dictionary, so defaults set in C++ do not mix with loaded entries.
        // operator[] then creates each element with its default value before Apply fills it; if a
        // key occurs twice, the later entry is applied to the same element.
        out.clear();
        for (const ContentValue& entry : v.items) {
            if constexpr (std::is_enum_v<K>) {
                FieldTraits<V>::Apply(entry, out[static_cast<K>(entry.enumKey)], c);
            } else {
                FieldTraits<V>::Apply(entry, out[entry.key], c);
            }
        }
    }
    // Follows the container's iteration order: sorted by key for std::map, unspecified for
    // std::unordered_map, so the text of the latter should not be compared or relied on for order.
    static void Text(const Map& value, std::string& out) {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) out += ", ";
            first = false;
            if constexpr (std::is_enum_v<K>) {
                FieldDetail::AppendEnum(out, FieldDetail::LookupEnum<K>(), static_cast<int64_t>(key));
            } else {
                out += key;
            }
            out += ": ";
            FieldTraits<V>::Text(element, out);
        }
        out += '}';
    }
    static void Collect(const Map& value, std::vector<ObjectHandle>& out) {
        for (const auto& entry : value) FieldTraits<V>::Collect(entry.second, out);
    }
};

// Deriving from MapFieldTraits lets both map types share one implementation, with the concrete
// container type passed in so that Apply and Text receive the real member type.
template <class K, class V>
struct FieldTraits<std::map<K, V>> : MapFieldTraits<std::map<K, V>> {};
template <class K, class V>
struct FieldTraits<std::unordered_map<K, V>> : MapFieldTraits<std::unordered_map<K, V>> {};

template <class T>
struct FieldTraits<std::optional<T>> {
    static const FieldType& Type() {
        static const FieldType type = [] {
            FieldType t;
            t.kind = FieldKind::Optional;
            t.element = &FieldTraits<T>::Type();
            return t;
        }();
        return type;
    }
    static void Apply(const ContentValue& v, std::optional<T>& out, const ResolveContext& c) {
        // Null is handled here and never reaches the traits of T. For an optional of Ref<T>, null
        // content thus leaves the optional empty instead of holding an empty reference.
        if (v.IsNull()) {
            out.reset();
            return;
        }
        // emplace destroys any earlier value and constructs a fresh T, so Apply starts from the
        // defaults of T.
        FieldTraits<T>::Apply(v, out.emplace(), c);
    }
    static void Text(const std::optional<T>& value, std::string& out) {
        if (value) {
            FieldTraits<T>::Text(*value, out);
        } else {
            out += "none";
        }
    }
    static void Collect(const std::optional<T>& value, std::vector<ObjectHandle>& out) {
        if (value) FieldTraits<T>::Collect(*value, out);
    }
};

template <class T>
struct FieldTraits<Ref<T>> {
    // The order of the tests matters. Prefab must be matched by name before the DataAsset test,
    // because std::is_base_of needs a complete class and Prefab may only be declared here.
    // Whatever matches nothing counts as a component or an interface.
    static constexpr RefTarget::Kind kTarget = [] {
        if constexpr (std::is_same_v<T, GameObject>)
            return RefTarget::Kind::GameObject;
        else if constexpr (std::is_same_v<T, Transform>)
            return RefTarget::Kind::Transform;
        else if constexpr (std::is_same_v<T, Prefab>)
            return RefTarget::Kind::Template;
        else if constexpr (std::is_base_of_v<DataAsset, T>)
            return RefTarget::Kind::Configuration;
        else
            return RefTarget::Kind::Component;  // components and the interfaces they implement
    }();
    // Separates references to loaded assets from references to scene objects. It decides the
    // FieldKind, how Apply resolves the value and whether Collect reports it.
    static constexpr bool kAsset =
        kTarget == RefTarget::Kind::Template || kTarget == RefTarget::Kind::Configuration;

    static bool Accepts(const Object* object) {
        if constexpr (std::is_same_v<T, Prefab>) {
            return FieldDetail::IsTemplate(object);
        } else {
            // A dynamic_cast also reaches interfaces that do not derive from Object, as long as
            // the object's actual class implements them. A null object gives false.
            return dynamic_cast<const T*>(object) != nullptr;
        }
    }
    static const FieldType& Type() {
        static const FieldType type = [] {
            FieldType t;
            t.kind = kAsset ? FieldKind::AssetRef : FieldKind::ObjectRef;
            t.target.kind = kTarget;
            t.target.accepts = &Accepts;
            t.target.name = &FieldDetail::NameOfType<T>;
            return t;
        }();
        return type;
    }
    // Asset references are resolved through Object::Resolve, scene references through the context
    // of the tree being built. An object of the wrong type makes the dynamic_cast yield null, so
    // the member ends up empty rather than pointing to something unsuitable.
    static void Apply(const ContentValue& v, Ref<T>& out, const ResolveContext& c) {
        if (v.IsNull()) {
            out = nullptr;
        } else if constexpr (kAsset) {
            out = Ref<T>(dynamic_cast<T*>(Object::Resolve(v.asset)));
        } else if constexpr (std::is_same_v<T, GameObject>) {
            out = c.Node(v);
        } else if constexpr (std::is_same_v<T, Transform>) {
            // Content names the node, not its transform, so the node is found first; when there is
            // none, the reference is left empty.
            GameObject* node = c.Node(v);
            out = node ? &node->transform() : nullptr;
        } else {
            out = Ref<T>(dynamic_cast<T*>(c.ComponentOf(v)));
        }
    }
    static void Text(const Ref<T>& value, std::string& out) {
        // T may be an interface unrelated to Object, so the cast goes sideways through the actual
        // class to reach the Object that can be printed.
        FieldDetail::AppendObject(out, dynamic_cast<const Object*>(value.get()));
    }
    // Reports only templates and configuration assets that are set. References to scene objects
    // add nothing, and empty references are skipped, so the list holds no null handles from here.
    static void Collect(const Ref<T>& value, std::vector<ObjectHandle>& out) {
        if constexpr (kAsset)
            if (value) out.push_back(value.handle());
    }
};

template <>
struct FieldTraits<SceneReference> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::Scene>(); }
    static void Apply(const ContentValue& v, SceneReference& out, const ResolveContext&) {
        // Stores only the path; applying the field does not load the scene.
        out.path = v.text;
    }
    static void Text(const SceneReference& value, std::string& out) {
        out += value.path.empty() ? "null" : value.path;
    }
};

template <>
struct FieldTraits<AnimationCurve> : FieldDetail::NoAssets {
    static const FieldType& Type() { return FieldDetail::Simple<FieldKind::Curve>(); }
    static void Apply(const ContentValue& v, AnimationCurve& out, const ResolveContext&) {
        // The curve is replaced as a whole, so keys from a default curve in C++ do not remain.
        out = FieldDetail::ToCurve(v);
    }
    static void Text(const AnimationCurve& value, std::string& out) { FieldDetail::AppendCurve(out, value); }
};

template <class... A>
struct FieldTraits<EventList<A...>> : FieldDetail::NoAssets {
    // The empty case is split off with if constexpr so that ArgKindOf is never instantiated
    // without a type.
    static constexpr ArgKind kArgument = [] {
        if constexpr (sizeof...(A) == 0)
            return ArgKind::None;
        else
            return ArgKindOf<A...>();
    }();
    static const FieldType& Type() {
        static const FieldType type = [] {
            FieldType t;
            t.kind = FieldKind::Events;
            t.eventArgument = kArgument;
            return t;
        }();
        return type;
    }
    static void Apply(const ContentValue& v, EventList<A...>& out, const ResolveContext& c) {
        // The list is passed as its EventListBase, so the entries are read by one ordinary
        // function instead of once per argument type.
        FieldDetail::ApplyEvents(out, v, c);
    }
    static void Text(const EventList<A...>& value, std::string& out) {
        FieldDetail::AppendEvents(out, value);
    }
};

namespace FieldDetail {
// Satisfied only by types that use the primary template, since kRecord is missing from every
// specialization.
template <class M>
concept Record = requires {
    FieldTraits<M>::kRecord;
};
template <class M>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
// The enum's ToString may be declared in the enum's own namespace, where it is found through the
// argument type. Its result must convert to std::string_view, so both const char* and std::string
// work.
template <class E>
concept EnumWithToString = std::is_enum_v<E> && requires(E value) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
};
}  // namespace FieldDetail

/// Appends the text of a member's value in style (MemberReader.h); Content is FieldTraits<M>::Text.
template <class M>
void AppendFieldText(const M& value, std::string& out, TextStyle style) {
    // Only the outermost value is printed in plain style. Containers fall through to Text, which
    // takes no style, so a std::string member appears bare while the strings inside a
    // std::vector<std::string> are quoted. Enums without a ToString and numbers fall through too.
    if (style == TextStyle::Plain) {
        if constexpr (std::is_same_v<M, std::string>) {
            out += value;
            return;
        } else if constexpr (FieldDetail::kIsRef<M>) {
            // An empty reference adds no text at all, unlike the content style.
            if (const auto* object = dynamic_cast<const Object*>(value.get())) out += object->name();
            return;
        } else if constexpr (FieldDetail::EnumWithToString<M>) {
            // If ToString returns a std::string, that temporary lives until the end of this
            // statement, so the view is still valid while it is appended.
            out += std::string_view(ToString(value));
            return;
        } else if constexpr (FieldDetail::Record<M>) {
            out += FieldDetail::NameOfType<M>();
            return;
        }
    }
    FieldTraits<M>::Text(value, out);
}

}  // namespace Engine
