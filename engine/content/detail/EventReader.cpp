// Reads event list entries: a target, one of its registered methods and an optional argument.
#include "engine/content/FieldTraits.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/detail/ContentReader.h"

namespace Engine::ContentReader {

namespace {

bool ReadArgument(const Json& json, const MethodInfo& method, const Context& c, const std::string& pointer,
                  ContentValue& out) {
    switch (method.argument) {
        case ArgKind::None:
            return Fail(c, pointer, "method " + method.name + " takes no argument");
        case ArgKind::Bool:
            return ReadValue(json, FieldTraits<bool>::Type(), c, pointer, out);
        case ArgKind::Int:
            return ReadValue(json, FieldTraits<int>::Type(), c, pointer, out);
        case ArgKind::Float:
            return ReadValue(json, FieldTraits<float>::Type(), c, pointer, out);
        case ArgKind::String:
            return ReadValue(json, FieldTraits<std::string>::Type(), c, pointer, out);
        case ArgKind::Object: {
            // Only an object that passes method.acceptsObject is taken. No name function is given,
            // so a mismatch message calls the expected type "object".
            RefTarget target{RefTarget::Kind::Component, method.acceptsObject, nullptr};
            if (const Json* ref = Member(json, "ref"))
                return ResolveLocal(ref->get<std::string>(), target, c, pointer, out);
            if (const Json* asset = Member(json, "asset"))
                return ResolveAsset(asset->get<std::string>(), AssetKind::Configuration, target, c, pointer,
                                    out);
            return WrongType(c, pointer, "{\"ref\": \"#id/Type\"} or {\"asset\": \"path\"}", json);
        }
    }
    return false;
}

// The type whose methods an event target offers.
const TypeInfo* TargetType(const ContentValue& target, const Context& c) {
    // An asset's methods come from the class of the loaded object, found through typeid. An asset
    // that no longer resolves gives null, which ReadEventCall reports as a missing method on "the
    // target".
    if (target.kind == ContentValue::Kind::AssetRef) {
        Object* asset = Object::Resolve(target.asset);
        return asset ? FindTypeInfo(std::type_index(typeid(*asset))) : nullptr;
    }
    // A bare "#id" target names no component, so the lookup falls through to the methods
    // registered for GameObject.
    if (target.component >= 0) return c.scope->components[static_cast<size_t>(target.component)].type;
    return TypeRegistry::Global().Find("GameObject");
}

}  // namespace

bool ReadEventCall(const Json& json, const FieldType& type, const Context& c, const std::string& pointer,
                   ContentValue& out) {
    if (!json.is_object() || !json.contains("target") || !json.contains("method") ||
        !json["method"].is_string())
        return WrongType(c, pointer, "{\"target\": \"#id/Type\", \"method\": \"Name\"(, \"arg\": value)}",
                         json);
    for (const auto& [key, value] : json.items())
        if (key != "target" && key != "method" && key != "arg")
            return Fail(c, Child(pointer, key), "unknown field '" + key + "' in an event entry");
    ContentValue target;
    const Json& targetJson = json["target"];
    std::string at = Child(pointer, "target");
    // Any with no accepts function lets a bare "#id" stand for the object itself and "#id/Type"
    // for one of its components.
    RefTarget anyTarget{RefTarget::Kind::Any, nullptr, nullptr};
    bool ok;
    if (targetJson.is_string()) {
        ok = ResolveLocal(targetJson.get<std::string>(), anyTarget, c, at, target);
    } else if (const Json* ref = Member(targetJson, "ref")) {
        ok = ResolveLocal(ref->get<std::string>(), anyTarget, c, at, target);
    } else if (const Json* asset = Member(targetJson, "asset")) {
        ok = ResolveAsset(asset->get<std::string>(), AssetKind::Configuration, anyTarget, c, at, target);
    } else {
        ok = WrongType(c, at, "\"#id\", \"#id/Type\" or {\"asset\": \"path\"}", targetJson);
    }
    if (!ok) return false;
    const TypeInfo* targetType = TargetType(target, c);
    std::string methodName = json["method"].get<std::string>();
    // The method can be looked up only after the target is resolved, since the target's type
    // decides which names exist.
    const MethodInfo* method = targetType ? targetType->FindMethod(methodName) : nullptr;
    if (!method)
        return Fail(c, Child(pointer, "method"),
                    (targetType ? targetType->name : std::string("the target")) +
                        " has no registered method '" + methodName + "'");
    // The layout is fixed: items[0] is the target, and items[1] is the argument if the entry has
    // one. A failure further down leaves out partly filled, so callers must drop it when false
    // comes back.
    out = ContentValue{};
    out.kind = ContentValue::Kind::EventCall;
    out.method = method;
    out.items.push_back(std::move(target));
    if (json.contains("arg")) {
        ContentValue argument;
        if (!ReadArgument(json["arg"], *method, c, Child(pointer, "arg"), argument)) return false;
        out.items.push_back(std::move(argument));
    } else if (method->argument != ArgKind::None && method->argument != type.eventArgument) {
        // Without "arg" the method receives what the event passes, so both kinds must match. A
        // Float method in a list that passes None fails here, while a method with no argument fits
        // a list of any kind.
        return Fail(c, pointer,
                    "method " + method->name + " takes " + ToString(method->argument) +
                        " and this event list passes " + ToString(type.eventArgument) +
                        ": give the entry an \"arg\"");
    }
    return true;
}

}  // namespace Engine::ContentReader
