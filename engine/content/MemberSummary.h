#pragma once
// Member summaries: the name and value text of every registered member of an
// object or a value record, read from the same descriptions that drive loading.
// Properties come first, then the fields, then the class-level fields, each in
// registration order. The inspector overlay prints them as content writes them,
// logs and object summaries in the plain style (TextStyle, MemberReader.h).
//
//   for (const auto& m : Engine::SummarizeMembers(*bee)) Log::Info(m.name + " = " + m.value);
//   Engine::SummarizeRecord(settings);                        // a registered record value
//   Engine::SummarizeRecord(event, Engine::TextStyle::Plain); // "Bee" for a Ref, not "Bee (Transform)"
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/TypeInfo.h"

namespace Engine {

struct MemberSummary {
    std::string name;   ///< member name as registered
    std::string value;  ///< value text ("3.5", "(0, 1, 0)", "Player (Transform)", "[a, b]")
};

/// Summaries of the registered members of object's dynamic type (empty when the type is not registered).
std::vector<MemberSummary> SummarizeMembers(const Object& object, TextStyle style = TextStyle::Content);
/// Summaries of the members of type read from owner (an object of that type or a record).
std::vector<MemberSummary> SummarizeMembers(const TypeInfo& type, const void* owner,
                                            TextStyle style = TextStyle::Content);
/// Summaries of a registered value record (empty when its type is not registered).
template <class R>
std::vector<MemberSummary> SummarizeRecord(const R& record, TextStyle style = TextStyle::Content) {
    const TypeInfo* type = FindTypeInfo(std::type_index(typeid(R)));
    return type ? SummarizeMembers(*type, &record, style) : std::vector<MemberSummary>{};
}
/// One line: "name: value, name: value".
std::string FormatSummary(const std::vector<MemberSummary>& members);

}  // namespace Engine
