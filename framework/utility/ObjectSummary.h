#pragma once
// A text of an object's public members, one "name: value" line each: properties first, then fields.
//
// A type lists its members once, next to its declaration:
//
//   struct CollectedHoneyEvent {
//       int HoneyMaxCapacity;
//       int CollectedHoneyAmount;
//       static constexpr auto SummaryMembers() {
//           return std::tuple(Summary::Field("HoneyMaxCapacity", &CollectedHoneyEvent::HoneyMaxCapacity),
//                             Summary::Field("CollectedHoneyAmount",
//                             &CollectedHoneyEvent::CollectedHoneyAmount));
//       }
//   };
//   Extensions::ToObjectSummaryString(e);   // "HoneyMaxCapacity: 10\nCollectedHoneyAmount: 3\n"
//
// Properties are getters (instance or static), fields are data members (instance
// or static). A type without a list has no public members and gives "".
#include <string>
#include <string_view>
#include <tuple>

#include "framework/core/ValueText.h"

namespace Brisklet::Tavoro::Common::Utility {

namespace Summary {

/// One listed member: its name, whether it is a property, and how to read it.
template <class Read>
struct Member {
    std::string_view name;
    bool isProperty;
    Read read;
};

/// An instance property: a const getter.
template <class Owner, class R>
constexpr auto Property(std::string_view name, R (Owner::*getter)() const) {
    auto read = [getter](const Owner& owner) -> decltype(auto) { return (owner.*getter)(); };
    return Member<decltype(read)>{name, true, read};
}
/// A class-level property: a static getter.
template <class R>
constexpr auto Property(std::string_view name, R (*getter)()) {
    auto read = [getter](const auto&) -> decltype(auto) { return getter(); };
    return Member<decltype(read)>{name, true, read};
}
/// An instance field.
template <class Owner, class M>
constexpr auto Field(std::string_view name, M Owner::*field) {
    auto read = [field](const Owner& owner) -> const M& { return owner.*field; };
    return Member<decltype(read)>{name, false, read};
}
/// A class-level field.
template <class M>
constexpr auto Field(std::string_view name, const M* field) {
    auto read = [field](const auto&) -> const M& { return *field; };
    return Member<decltype(read)>{name, false, read};
}

/// Types that list their members with a static SummaryMembers().
template <class T>
concept Listed = requires {
    T::SummaryMembers();
};

}  // namespace Summary

namespace Extensions {

/// One "name: value" line per listed member of obj, properties first, each ended by a line break.
template <class T>
std::string ToObjectSummaryString(const T& obj) {
    std::string text;
    if constexpr (Summary::Listed<T>) {
        auto members = T::SummaryMembers();
        auto append = [&](bool properties) {
            std::apply(
                [&](const auto&... member) {
                    ((member.isProperty == properties
                          ? (text += member.name, text += ": ", Core::AppendValueText(text, member.read(obj)),
                             text += '\n', 0)
                          : 0),
                     ...);
                },
                members);
        };
        append(true);
        append(false);
    }
    return text;
}

}  // namespace Extensions

}  // namespace Brisklet::Tavoro::Common::Utility
