/*
 * Reads the registered members of an object or record into name and value pairs and joins them
 * into one line of text. The Object overload finds the registered type and the matching owner
 * pointer, then hands over to the overload that walks the descriptions.
 */
#include "engine/content/MemberSummary.h"

namespace Engine {

namespace {
// Called twice with opposite classFields values, so each property is listed exactly once, either
// before or after the fields.
void AddProperties(const TypeInfo& type, const void* owner, TextStyle style, bool classFields,
                   std::vector<MemberSummary>& out) {
    for (const PropertyInfo& property : type.properties) {
        if (property.classField != classFields) continue;
        MemberSummary summary{property.name, {}};
        property.access->AppendText(owner, summary.value, style);
        out.push_back(std::move(summary));
    }
}
}  // namespace

std::vector<MemberSummary> SummarizeMembers(const Object& object, TextStyle style) {
    // typeid on a polymorphic reference gives the dynamic type, so a derived component is listed
    // with its own members.
    const TypeInfo* type = FindTypeInfo(std::type_index(typeid(object)));
    if (!type || !type->self) return {};
    // The accessors take a void pointer, so self must first convert the Object pointer to the
    // address they expect. The const_cast only satisfies its signature.
    return SummarizeMembers(*type, type->self(const_cast<Object*>(&object)), style);
}

std::vector<MemberSummary> SummarizeMembers(const TypeInfo& type, const void* owner, TextStyle style) {
    std::vector<MemberSummary> out;
    out.reserve(type.fields.size() + type.properties.size());
    AddProperties(type, owner, style, false, out);
    for (const FieldInfo& field : type.fields) {
        MemberSummary summary{field.name, {}};
        field.access->AppendText(owner, summary.value, style);
        out.push_back(std::move(summary));
    }
    AddProperties(type, owner, style, true, out);
    return out;
}

std::string FormatSummary(const std::vector<MemberSummary>& members) {
    std::string out;
    for (size_t i = 0; i < members.size(); ++i) {
        if (i) out += ", ";
        out += members[i].name;
        out += ": ";
        out += members[i].value;
    }
    return out;
}

}  // namespace Engine
