#pragma once
// A text of an object's public members, one "name: value" line each: properties first, then fields.
//
// The members are the ones its type registers with the type registry, the same
// description that drives loading and the inspector:
//
//   void CollectedHoneyEvent::RegisterType(Engine::TypeRegistry& registry) {
//       registry.Record<CollectedHoneyEvent>("CollectedHoneyEvent")
//           .Field("HoneyMaxCapacity", &CollectedHoneyEvent::HoneyMaxCapacity)
//           .Field("CollectedHoneyAmount", &CollectedHoneyEvent::CollectedHoneyAmount);
//   }
//   Extensions::ToObjectSummaryString(e);   // "HoneyMaxCapacity: 10\nCollectedHoneyAmount: 3\n"
//
// Values print in the plain style (Engine::TextStyle::Plain): a string bare, an
// object by its name (empty when there is none). An object prints the members of
// its dynamic type; a type that is not registered has no public members and gives "".
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/MemberSummary.h"
#include "engine/core/Object.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// One "name: value" line per registered member of obj, properties first, each ended by a line break.
template <class T>
std::string ToObjectSummaryString(const T& obj) {
    std::vector<Engine::MemberSummary> members;
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        members = Engine::SummarizeMembers(obj, Engine::TextStyle::Plain);
    } else {
        members = Engine::SummarizeRecord(obj, Engine::TextStyle::Plain);
    }
    std::string text;
    for (const Engine::MemberSummary& member : members) {
        ((text += member.name) += ": ") += member.value;
        text += '\n';
    }
    return text;
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
