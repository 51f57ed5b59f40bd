/*
 * Turns registered fields into name and value text. An object is first matched to the description
 * of its dynamic type; the fields are then read through their access objects, and FormatSummary
 * joins the pairs.
 */
#include "engine/content/MemberSummary.h"

namespace Engine {

std::vector<MemberSummary> SummarizeMembers(const Object& object) {
    const TypeInfo* type = FindTypeInfo(std::type_index(typeid(object)));
    if (!type || !type->self) return {};
    // self turns the Object pointer into the owner address that field access expects; it takes a
    // non-const pointer, hence the cast.
    return SummarizeMembers(*type, type->self(const_cast<Object*>(&object)));
}

std::vector<MemberSummary> SummarizeMembers(const TypeInfo& type, const void* owner) {
    std::vector<MemberSummary> out;
    out.reserve(type.fields.size());
    for (const FieldInfo& field : type.fields) {
        MemberSummary summary{field.name, {}};
        field.access->AppendText(owner, summary.value);
        out.push_back(std::move(summary));
    }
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
