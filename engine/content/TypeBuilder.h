#pragma once
// Adds fields and methods to a registered type; returned by the TypeRegistry
// registration calls so that a registration reads as a few chained lines:
//
//   registry.Component<Bee>("Bee")
//       .Field("speed", &Bee::speed).Range(0, 100)
//       .Field("navAgent", &Bee::navAgent).Required()   // content that leaves it out is refused
//       .Field("dollarPrefab", &Bee::dollarPrefab)
//       .Method("Sting", &Bee::Sting);
//   registry.Record<LevelCompletedEvent>("LevelCompletedEvent")
//       .Property("LevelIndex", &LevelCompletedEvent::LevelIndex);   // a getter: printed, never loaded
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/content/FieldTraits.h"
#include "engine/content/TypeInfo.h"

namespace Engine {

namespace BuilderDetail {

/// Access to member `member` of class C inside an Owner (Owner is C or derives from it).
template <class Owner, class C, class M>
class MemberAccess final : public FieldAccess {
public:
    explicit MemberAccess(M C::*member) : _member(member) {}
    void Apply(void* owner, const ContentValue& value, const ResolveContext& context) const override {
        FieldTraits<M>::Apply(value, static_cast<Owner*>(owner)->*_member, context);
    }
    void AppendText(const void* owner, std::string& out, TextStyle style) const override {
        AppendFieldText(static_cast<const Owner*>(owner)->*_member, out, style);
    }
    void CollectAssets(const void* owner, std::vector<ObjectHandle>& out) const override {
        FieldTraits<M>::Collect(static_cast<const Owner*>(owner)->*_member, out);
    }

private:
    M C::*_member;
};

/// A getter of class C called on an Owner (Owner is C or derives from it).
template <class Owner, class C, class R>
class GetterReader final : public MemberReader {
public:
    explicit GetterReader(R (C::*getter)() const) : _getter(getter) {}
    void AppendText(const void* owner, std::string& out, TextStyle style) const override {
        AppendFieldText<std::remove_cvref_t<R>>((static_cast<const Owner*>(owner)->*_getter)(), out, style);
    }

private:
    R (C::*_getter)() const;
};

/// A class-level getter or field: the owner is not read.
template <class V, class Read>
class ClassMemberReader final : public MemberReader {
public:
    explicit ClassMemberReader(Read read) : _read(read) {}
    void AppendText(const void*, std::string& out, TextStyle style) const override {
        AppendFieldText<V>(_read(), out, style);
    }

private:
    Read _read;
};

/// A base type's property read from a derived owner.
template <class Derived, class Base>
class UpcastReader final : public MemberReader {
public:
    explicit UpcastReader(std::shared_ptr<const MemberReader> inner) : _inner(std::move(inner)) {}
    void AppendText(const void* owner, std::string& out, TextStyle style) const override {
        _inner->AppendText(static_cast<const Base*>(static_cast<const Derived*>(owner)), out, style);
    }

private:
    std::shared_ptr<const MemberReader> _inner;
};

/// A base type's field access used from a derived owner.
template <class Derived, class Base>
class UpcastAccess final : public FieldAccess {
public:
    explicit UpcastAccess(std::shared_ptr<const FieldAccess> inner) : _inner(std::move(inner)) {}
    void Apply(void* owner, const ContentValue& value, const ResolveContext& context) const override {
        _inner->Apply(Up(owner), value, context);
    }
    void AppendText(const void* owner, std::string& out, TextStyle style) const override {
        _inner->AppendText(Up(const_cast<void*>(owner)), out, style);
    }
    void CollectAssets(const void* owner, std::vector<ObjectHandle>& out) const override {
        _inner->CollectAssets(Up(const_cast<void*>(owner)), out);
    }

private:
    static void* Up(void* owner) { return static_cast<Base*>(static_cast<Derived*>(owner)); }
    std::shared_ptr<const FieldAccess> _inner;
};

/// Calls a member function of C with no argument or one argument A.
template <class C, class Fn, class... A>
class MethodCall final : public MethodInvoker {
public:
    explicit MethodCall(Fn fn) : _fn(fn) {}
    void Invoke(Object& target, const EventArgument& argument) const override {
        C* self = dynamic_cast<C*>(&target);
        if (!self) return;
        if constexpr (sizeof...(A) == 0) {
            (self->*_fn)();
        } else {
            CallWith<A...>(*self, argument);
        }
    }

private:
    template <class Arg>
    void CallWith(C& self, const EventArgument& argument) const {
        using D = std::remove_cvref_t<Arg>;
        constexpr ArgKind kind = ArgKindOf<Arg>();
        if constexpr (kind == ArgKind::Bool) {
            (self.*_fn)(argument.boolean);
        } else if constexpr (kind == ArgKind::Int) {
            (self.*_fn)(argument.integer);
        } else if constexpr (kind == ArgKind::Float) {
            (self.*_fn)(argument.number);
        } else if constexpr (kind == ArgKind::String) {
            (self.*_fn)(D(argument.text));
        } else {
            using T = ArgDetail::ObjectOf<Arg>;
            T* object = dynamic_cast<T*>(Object::Resolve(argument.object));
            if constexpr (std::is_pointer_v<D>) {
                (self.*_fn)(object);
            } else if (object) {
                (self.*_fn)(*object);
            }
        }
    }
    Fn _fn;
};

/// Whether a member reads as unset for a required field: an empty reference; other values never are.
template <class M>
bool IsEmpty(const M& value) {
    if constexpr (requires { value.get(); }) {
        return value.get() == nullptr;
    } else {
        return false;
    }
}

/// Makes field fieldName required with its emptiness test (an error line when there is no such field).
void SetRequired(TypeInfo& info, const std::string& fieldName, std::function<bool(const void*)> missing);

}  // namespace BuilderDetail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Registers a designer field; member may belong to a base class of T.
    template <class M, class C>
    TypeBuilder& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>,
                      "the member must belong to T or a base");
        AddField(name, &FieldTraits<M>::Type(),
                 std::make_shared<BuilderDetail::MemberAccess<T, C, M>>(member));
        _lastEmpty = [member](const void* owner) {
            return BuilderDetail::IsEmpty(static_cast<const T*>(owner)->*member);
        };
        return *this;
    }

    /// Registers a read-only property that summaries print before the fields: a const getter of T or a
    /// base. Content never sets it.
    template <class C, class R>
    TypeBuilder& Property(std::string_view name, R (C::*getter)() const) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>,
                      "the getter must belong to T or a base");
        AddProperty(name, std::make_shared<BuilderDetail::GetterReader<T, C, R>>(getter), false);
        return *this;
    }
    /// Registers a class-level property: a static getter.
    template <class R>
    TypeBuilder& Property(std::string_view name, R (*getter)()) {
        AddProperty(
            name, std::make_shared<BuilderDetail::ClassMemberReader<std::remove_cvref_t<R>, R (*)()>>(getter),
            false);
        return *this;
    }
    /// Registers a class-level (static) field that summaries print after the instance fields.
    template <class M>
    TypeBuilder& ClassField(std::string_view name, const M* field) {
        auto read = [field]() -> const M& { return *field; };
        AddProperty(name, std::make_shared<BuilderDetail::ClassMemberReader<M, decltype(read)>>(read), true);
        return *this;
    }

    /// The sane values of the field registered just before (bounds included): the loader and the validator
    /// report a value outside them, for a vector or list each of its numbers.
    TypeBuilder& Range(double min, double max);

    /// Marks the field registered just before as one the type can't work without: the loaders and the
    /// validator refuse an object that leaves it out or sets it to null ("required field \"x\" is missing"),
    /// and a behaviour built in code with the reference empty gets no Awake or OnEnable: one error, disabled.
    TypeBuilder& Required();

    /// Registers a method without argument that event lists may call (its result is ignored).
    template <class C, class R>
    TypeBuilder& Method(std::string_view name, R (C::*fn)()) {
        return AddMethod<C, R (C::*)()>(name, fn);
    }
    template <class C, class R>
    TypeBuilder& Method(std::string_view name, R (C::*fn)() const) {
        return AddMethod<C, R (C::*)() const>(name, fn);
    }
    /// Registers a method with one argument: bool, int, float, a string, or an object pointer/reference.
    template <class C, class R, class A>
    TypeBuilder& Method(std::string_view name, R (C::*fn)(A)) {
        return AddMethod<C, R (C::*)(A), A>(name, fn);
    }
    template <class C, class R, class A>
    TypeBuilder& Method(std::string_view name, R (C::*fn)(A) const) {
        return AddMethod<C, R (C::*)(A) const, A>(name, fn);
    }

    /// Copies the fields and methods of a registered base type (register the base first).
    template <class Base>
    TypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, T>, "Inherit needs a base class of T");
        const TypeInfo* base = FindTypeInfo(std::type_index(typeid(Base)));
        if (!InheritFrom(base, FieldDetail::NameOfType<Base>())) return *this;
        for (const FieldInfo& field : base->fields) {
            AddField(field.name, field.type,
                     std::make_shared<BuilderDetail::UpcastAccess<T, Base>>(field.access));
            if (field.range) Range(field.range->min, field.range->max);
            if (field.missing)
                BuilderDetail::SetRequired(_info, field.name, [missing = field.missing](const void* owner) {
                    return missing(static_cast<const Base*>(static_cast<const T*>(owner)));
                });
        }
        for (const PropertyInfo& property : base->properties)
            AddProperty(property.name,
                        std::make_shared<BuilderDetail::UpcastReader<T, Base>>(property.access),
                        property.classField);
        for (const MethodInfo& method : base->methods) _info.methods.push_back(method);
        return *this;
    }

    TypeInfo& info() { return _info; }

private:
    template <class C, class Fn, class... A>
    TypeBuilder& AddMethod(std::string_view name, Fn fn) {
        MethodInfo method;
        method.name = name;
        if constexpr (sizeof...(A) == 1) {
            method.argument = ArgKindOf<A...>();
            if constexpr (ArgKindOf<A...>() == ArgKind::Object)
                method.acceptsObject = &AcceptsArgumentObject<A...>;
        }
        method.invoker = std::make_shared<BuilderDetail::MethodCall<C, Fn, A...>>(fn);
        AddMethodInfo(std::move(method));
        return *this;
    }
    void AddField(std::string_view name, const FieldType* type, std::shared_ptr<const FieldAccess> access);
    void AddProperty(std::string_view name, std::shared_ptr<const MemberReader> access, bool classField);
    void AddMethodInfo(MethodInfo method);
    bool InheritFrom(const TypeInfo* base, const std::string& baseName);

    TypeInfo& _info;
    std::string _lastField;  // the field a Range call applies to; empty when the last one was refused
    std::function<bool(const void*)> _lastEmpty;  // whether an owner leaves that field empty (Required)
};

/// Shared checks of the builder (duplicate and reserved names), independent of T.
namespace BuilderDetail {
bool AddField(TypeInfo& info, std::string_view name, const FieldType* type,
              std::shared_ptr<const FieldAccess> access);
/// Adds a property (an error line when the name is taken by a field or a property).
void AddProperty(TypeInfo& info, std::string_view name, std::shared_ptr<const MemberReader> access,
                 bool classField);
/// Sets the range of field fieldName (an error line when there is no such field or min > max).
void SetRange(TypeInfo& info, const std::string& fieldName, ValueRange range);
void AddMethod(TypeInfo& info, MethodInfo method);
bool SetBase(TypeInfo& info, const TypeInfo* base, const std::string& baseName);
}  // namespace BuilderDetail

template <class T>
void TypeBuilder<T>::AddField(std::string_view name, const FieldType* type,
                              std::shared_ptr<const FieldAccess> access) {
    _lastField = BuilderDetail::AddField(_info, name, type, std::move(access)) ? std::string(name) : "";
}
template <class T>
void TypeBuilder<T>::AddProperty(std::string_view name, std::shared_ptr<const MemberReader> access,
                                 bool classField) {
    BuilderDetail::AddProperty(_info, name, std::move(access), classField);
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::Range(double min, double max) {
    BuilderDetail::SetRange(_info, _lastField, {min, max});
    return *this;
}
template <class T>
TypeBuilder<T>& TypeBuilder<T>::Required() {
    BuilderDetail::SetRequired(_info, _lastField, _lastEmpty);
    return *this;
}
template <class T>
void TypeBuilder<T>::AddMethodInfo(MethodInfo method) {
    BuilderDetail::AddMethod(_info, std::move(method));
}
template <class T>
bool TypeBuilder<T>::InheritFrom(const TypeInfo* base, const std::string& baseName) {
    return BuilderDetail::SetBase(_info, base, baseName);
}

}  // namespace Engine
