#pragma once
// The registry of every type that content can name: components, configuration
// assets, value records and enums. Each registration names the type, gets a
// factory for creatable types, and lists the designer fields and the methods
// that event lists may call. The loaders, the validator and member summaries
// all read these descriptions.
//
// Every type registers next to its definition, in a public static RegisterType that
// can see private members; each library has one Register<Library>Types() that calls
// its types' RegisterType, and the app calls the libraries' functions (static
// initialisers in static libraries are dropped by the linker):
//
//   // Bee.cpp
//   void Bee::RegisterType(Engine::TypeRegistry& registry) {
//       registry.Component<Bee>("Bee")
//           .Field("speed", &Bee::speed)                 // float
//           .Field("target", &Bee::target).Required()    // Ref<Transform>: {"ref": "#player"}
//           .Field("dollarPrefab", &Bee::dollarPrefab)   // Ref<Prefab>: {"asset": "Prefabs/Dollar"}
//           .Field("onSting", &Bee::onSting)             // EventList<>
//           .Method("Sting", &Bee::Sting);
//   }
//   // BeeTypes.cpp, the library's one function
//   void RegisterBeeTypes(Engine::TypeRegistry& registry) { Bee::RegisterType(registry); ... }
//
// Registering the same C++ type again replaces its description (tests may do
// so); a name already taken by another type is an error and is ignored.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/TypeBuilder.h"

namespace Engine {

class TypeRegistry {
public:
    /// The registry that content loading uses.
    static TypeRegistry& Global();

    /// Registers a component type; abstract (or not default-constructible) ones can't be placed, only
    /// inherited.
    template <class T>
    TypeBuilder<T> Component(std::string_view name) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "T must be a Component");
        return Builder<T>(name, TypeKind::Component);
    }
    /// Registers a configuration-asset type (*.asset.json files name it in "type").
    template <class T>
    TypeBuilder<T> Configuration(std::string_view name) {
        static_assert(std::is_base_of_v<DataAsset, T>, "T must be a DataAsset");
        return Builder<T>(name, TypeKind::Configuration);
    }
    /// Registers a value record: a plain struct used as a nested field value.
    template <class T>
    TypeBuilder<T> Record(std::string_view name) {
        static_assert(!std::is_base_of_v<Object, T>, "records are plain values, not objects");
        return TypeBuilder<T>(Add(name, TypeKind::Record, typeid(T)));
    }
    /// Registers the scene object type itself (methods such as SetActive for event lists).
    template <class T>
    TypeBuilder<T> SceneObject(std::string_view name) {
        TypeInfo& info = Add(name, TypeKind::SceneObject, typeid(T));
        info.self = [](Object* o) -> void* { return static_cast<T*>(o); };
        return TypeBuilder<T>(info);
    }
    /// Registers an enum by its member names.
    template <class E>
    void Enum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> members) {
        static_assert(std::is_enum_v<E>, "E must be an enum");
        std::vector<std::pair<std::string, int64_t>> list;
        for (const auto& [member, value] : members)
            list.emplace_back(std::string(member), static_cast<int64_t>(value));
        AddEnum(name, typeid(E), std::move(list));
    }
    /// Registers an enum by a member list made at run time (members that other libraries add).
    template <class E>
    void Enum(std::string_view name, const std::vector<std::pair<std::string, E>>& members) {
        static_assert(std::is_enum_v<E>, "E must be an enum");
        std::vector<std::pair<std::string, int64_t>> list;
        for (const auto& [member, value] : members) list.emplace_back(member, static_cast<int64_t>(value));
        AddEnum(name, typeid(E), std::move(list));
    }

    /// The type registered under name, or nullptr.
    const TypeInfo* Find(std::string_view name) const;
    /// The type registered for a C++ type, or nullptr.
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    /// The enum registered under name, or nullptr.
    const EnumInfo* FindEnum(std::string_view name) const;
    /// The enum registered for a C++ enum type, or nullptr.
    const EnumInfo* FindEnum(std::type_index type) const;
    /// Every registered type, in registration order.
    std::vector<const TypeInfo*> Types() const;

private:
    struct EnumEntry {
        std::type_index type;
        EnumInfo info;
    };

    template <class T>
    TypeBuilder<T> Builder(std::string_view name, TypeKind kind) {
        TypeInfo& info = Add(name, kind, typeid(T));
        info.self = [](Object* o) -> void* { return static_cast<T*>(o); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        return TypeBuilder<T>(info);
    }
    TypeInfo& Add(std::string_view name, TypeKind kind, std::type_index type);
    void AddEnum(std::string_view name, std::type_index type,
                 std::vector<std::pair<std::string, int64_t>> members);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::vector<std::unique_ptr<TypeInfo>> _rejected;  // registrations under a taken name
    std::vector<std::unique_ptr<EnumEntry>> _enums;
};

}  // namespace Engine
