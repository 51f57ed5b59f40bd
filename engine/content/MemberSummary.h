#pragma once
// Member summaries: the name and value text of every registered field of an
// object or a value record, read from the same descriptions that drive loading.
// The inspector overlay and log lines use them.
//
//   for (const auto& m : Engine::SummarizeMembers(*bee)) Log::Info(m.name + " = " + m.value);
//   Engine::SummarizeRecord(settings);   // a registered record value
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/TypeInfo.h"

namespace Engine {

struct MemberSummary {
    std::string name;   ///< field name as content writes it
    std::string value;  ///< value text ("3.5", "(0, 1, 0)", "Player (Transform)", "[a, b]")
};

/// Summaries of the registered fields of object's dynamic type (empty when the type is not registered).
std::vector<MemberSummary> SummarizeMembers(const Object& object);
/// Summaries of the fields of type read from owner (an object of that type or a record).
std::vector<MemberSummary> SummarizeMembers(const TypeInfo& type, const void* owner);
/// Summaries of a registered value record.
template <class R>
std::vector<MemberSummary> SummarizeRecord(const R& record) {
    const TypeInfo* type = FindTypeInfo(std::type_index(typeid(R)));
    return type ? SummarizeMembers(*type, &record) : std::vector<MemberSummary>{};
}
/// One line: "name: value, name: value".
std::string FormatSummary(const std::vector<MemberSummary>& members);

}  // namespace Engine
