#pragma once
// Finds the instantiation of a class template that a type is or derives from.
//
//   std::optional<std::type_index> found;
//   Extensions::TryGetClosedGenericAncestorType<SingletonModule, EventBusConfigModule>(found);
//   // true; found holds typeid(SingletonModule<EventBusConfigModule>)
//
// The nearest match wins: the type itself, else its closest public base.
#include <optional>
#include <type_traits>
#include <typeindex>

namespace Brisklet::Tavoro::Common::Utility::Extensions {

namespace GenericAncestorDetail {
template <template <class...> class Open, class... A>
std::type_identity<Open<A...>> Probe(const Open<A...>*);
template <template <class...> class Open>
void Probe(...);
}  // namespace GenericAncestorDetail

/// std::type_identity of the instantiation of Open that T is or derives from, or void when there is none.
template <template <class...> class Open, class T>
using ClosedGenericAncestor = decltype(GenericAncestorDetail::Probe<Open>(static_cast<const T*>(nullptr)));

/// True with found set to the closed type when T is or derives from an instantiation of Open;
/// false with found empty otherwise.
template <template <class...> class Open, class T>
bool TryGetClosedGenericAncestorType(std::optional<std::type_index>& found) {
    using Match = ClosedGenericAncestor<Open, T>;
    if constexpr (std::is_void_v<Match>) {
        found.reset();
        return false;
    } else {
        found = std::type_index(typeid(typename Match::type));
        return true;
    }
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
