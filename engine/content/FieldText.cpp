// Out-of-line helpers of FieldTraits: value texts, records, event lists, curves.
#include "engine/content/FieldTraits.h"
#include "engine/core/Demangle.h"

namespace Engine {

namespace FieldDetail {

// Writes loaded designer values into live C++ members and turns such members back into short text.
// On the way in, ApplyRecord, ApplyEvents and ToCurve walk ContentValue trees, while
// ResolveContext turns the indices and handles in them into objects. On the way out, the Append
// functions add to the end of the caller's string, so nested values build up one text. InvokeCalls
// later runs the entries that ApplyEvents stored. A context's node and component lists must be
// filled before references are applied, since an index past their end resolves to null.
std::string NameOf(std::type_index type) {
    if (const TypeInfo* info = FindTypeInfo(type)) return info->name;
    if (const EnumInfo* info = FindEnumInfo(type)) return info->name;
    return Demangle(type.name());
}

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    out += text;
    out += '"';
}

void AppendObject(std::string& out, const Object* object) {
    if (!object) {
        out += "null";
        return;
    }
    out += object->name();
    // typeid on the dereferenced object gives its most derived type, so a Door component whose
    // name is lamp prints as lamp (Door).
    if (dynamic_cast<const Component*>(object)) {
        out += " (";
        out += NameOf(std::type_index(typeid(*object)));
        out += ')';
    }
}

void AppendEnum(std::string& out, const EnumInfo* info, int64_t value) {
    // When two members share a value, the one registered first gives the name; an unregistered
    // enum or an unnamed value prints as its number.
    const std::string* name = info ? info->NameOf(value) : nullptr;
    if (name) {
        out += *name;
    } else {
        out += std::to_string(value);
    }
}

void AppendRecord(std::string& out, const TypeInfo* info, const void* record) {
    out += '{';
    if (info) {
        for (size_t i = 0; i < info->fields.size(); ++i) {
            if (i) out += ", ";
            out += info->fields[i].name;
            out += ": ";
            info->fields[i].access->AppendText(record, out, TextStyle::Content);
        }
    }
    out += '}';
}

// Writes just the fields that have an entry; the others keep the value they already had. Each
// entry's field must be a valid index into info->fields, which the default of -1 is not.
void ApplyRecord(const TypeInfo* info, void* record, const ContentValue& value,
                 const ResolveContext& context) {
    if (!info) return;
    for (const ContentValue& entry : value.items)
        info->fields[static_cast<size_t>(entry.field)].access->Apply(record, entry, context);
}

void CollectRecord(const TypeInfo* info, const void* record, std::vector<ObjectHandle>& out) {
    if (!info) return;
    for (const FieldInfo& field : info->fields) field.access->CollectAssets(record, out);
}

namespace {

EventArgument ToArgument(const ContentValue& value, ArgKind kind, const ResolveContext& context) {
    EventArgument argument;
    // The kind comes from the method's declared parameter and decides which member of value is
    // read.
    argument.kind = kind;
    switch (kind) {
        case ArgKind::None:
            break;
        case ArgKind::Bool:
            argument.boolean = value.boolean;
            break;
        case ArgKind::Int:
            argument.integer = static_cast<int>(value.integer);
            break;
        case ArgKind::Float:
            // A value of kind Int holds its number in integer and leaves number at 0.0, so an Int
            // 3 must be read from there to become 3.0f.
            argument.number = static_cast<float>(
                value.kind == ContentValue::Kind::Int ? static_cast<double>(value.integer) : value.number);
            break;
        case ArgKind::String:
            argument.text = value.text;
            break;
        case ArgKind::Object:
            if (Object* object = context.Resolve(value)) argument.object = object->handle();
            break;
    }
    return argument;
}

void AppendArgument(std::string& out, const EventArgument& argument) {
    switch (argument.kind) {
        case ArgKind::None:
            break;
        case ArgKind::Bool:
            out += argument.boolean ? "true" : "false";
            break;
        case ArgKind::Int:
            AppendNumberText(out, argument.integer);
            break;
        case ArgKind::Float:
            AppendNumberText(out, argument.number);
            break;
        case ArgKind::String:
            AppendQuoted(out, argument.text);
            break;
        case ArgKind::Object:
            AppendObject(out, Object::Resolve(argument.object));
            break;
    }
}

}  // namespace

void ApplyEvents(EventListBase& list, const ContentValue& value, const ResolveContext& context) {
    std::vector<EventListBase::Call> calls;
    calls.reserve(value.items.size());
    for (const ContentValue& entry : value.items) {
        EventListBase::Call call;
        // items[0] must exist in every entry; a target that resolves to null is still stored, and
        // InvokeCalls skips it.
        call.target = context.Resolve(entry.items[0]);
        call.method = entry.method;
        // Two items mean the content stores an argument; with one, the method gets whatever Invoke
        // passes. A stored argument needs a non-null method, whose parameter kind is read here.
        call.hasArgument = entry.items.size() > 1;
        if (call.hasArgument) call.argument = ToArgument(entry.items[1], entry.method->argument, context);
        calls.push_back(std::move(call));
    }
    // Replaces the whole list, so applying the same content twice does not double the calls.
    list.SetCalls(std::move(calls));
}

// A stored true for SetActive on lamp prints as lamp.SetActive(true); without a stored argument
// the parentheses stay empty.
void AppendEvents(std::string& out, const EventListBase& list) {
    out += '[';
    for (size_t i = 0; i < list.calls().size(); ++i) {
        const EventListBase::Call& call = list.calls()[i];
        if (i) out += ", ";
        Object* target = call.target.get();
        out += target ? target->name() : "null";
        out += '.';
        out += call.method ? call.method->name : "?";
        out += '(';
        if (call.hasArgument) AppendArgument(out, call.argument);
        out += ')';
    }
    out += ']';
}

AnimationCurve ToCurve(const ContentValue& value) {
    std::vector<Keyframe> keys;
    keys.reserve(value.items.size());
    for (const ContentValue& key : value.items)
        keys.push_back({key.floats[0], key.floats[1], key.floats[2], key.floats[3]});
    return AnimationCurve(std::move(keys));
}

// Prints time and value of each key; the other two floats that ToCurve passes on are left out.
void AppendCurve(std::string& out, const AnimationCurve& curve) {
    out += "curve[";
    for (size_t i = 0; i < curve.keys().size(); ++i) {
        if (i) out += ", ";
        const Keyframe& k = curve.keys()[i];
        float pair[2] = {k.time, k.value};
        AppendFloatsText(out, pair, 2);
    }
    out += ']';
}

}  // namespace FieldDetail

GameObject* ResolveContext::Node(const ContentValue& value) const {
    if (value.kind != ContentValue::Kind::LocalRef || !nodes || value.node < 0) return nullptr;
    size_t index = static_cast<size_t>(value.node);
    return index < nodes->size() ? (*nodes)[index] : nullptr;
}

Component* ResolveContext::ComponentOf(const ContentValue& value) const {
    if (value.kind != ContentValue::Kind::LocalRef || !components || value.component < 0) return nullptr;
    size_t index = static_cast<size_t>(value.component);
    return index < components->size() ? (*components)[index] : nullptr;
}

Object* ResolveContext::Resolve(const ContentValue& value) const {
    switch (value.kind) {
        case ContentValue::Kind::LocalRef:
            // Component is tested first because -1 there means the node itself: node 2 with
            // component -1 gives the third node, but component 0 gives the first entry of the
            // component list, whatever node says.
            if (value.component >= 0) return ComponentOf(value);
            return Node(value);
        case ContentValue::Kind::AssetRef:
            return Object::Resolve(value.asset);
        default:
            return nullptr;
    }
}

void EventListBase::InvokeCalls(const EventArgument* dynamic) const {
    static const EventArgument kNone;
    for (size_t i = 0; i < _calls.size(); ++i) {
        const Call& call = _calls[i];
        Object* target = call.target.get();
        if (!target || !call.method) continue;
        // A stored argument wins over the one given to Invoke: an entry storing true gets true
        // even when Invoke passes a collider. With neither, the method receives an argument of
        // kind None.
        const EventArgument& argument = call.hasArgument ? call.argument : (dynamic ? *dynamic : kNone);
        call.method->Invoke(*target, argument);
    }
}

}  // namespace Engine
