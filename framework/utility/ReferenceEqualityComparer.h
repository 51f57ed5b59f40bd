#pragma once
// Equality by identity: two references are equal when they are the same object (or both empty).
//
//   std::unordered_set<const Bee*, ReferenceEqualityComparer<Bee>, ReferenceEqualityComparer<Bee>> seen;
#include <functional>

namespace Brisklet::Tavoro::Common::Utility {

template <class T>
class ReferenceEqualityComparer {
public:
    /// The shared instance.
    static const ReferenceEqualityComparer Default;

    /// Whether a and b are the same object, or both empty.
    bool Equals(const T* a, const T* b) const { return a == b; }
    /// The object's identity hash.
    size_t GetHashCode(const T* obj) const { return std::hash<const T*>{}(obj); }
    /// Equals, for standard containers.
    bool operator()(const T* a, const T* b) const { return Equals(a, b); }
    /// GetHashCode, for standard containers.
    size_t operator()(const T* obj) const { return GetHashCode(obj); }
};

template <class T>
const ReferenceEqualityComparer<T> ReferenceEqualityComparer<T>::Default{};

}  // namespace Brisklet::Tavoro::Common::Utility
