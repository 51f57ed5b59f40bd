#pragma once
// Sequence and list shortcuts: index checks, circular indexing, random picks, ordering,
// trimming. "Lists" are random-access containers (std::vector, std::array, std::span).
//
//   Extensions::GetNextIndexCircular(levels, 4);          // 0 for 5 levels
//   Extensions::GetNextItemCircular(states, current);     // the state after current, wrapping
//   Extensions::HasSameElementsWith(a, b);                // equal as multisets
#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/InvalidOperationException.h"
#include "framework/core/ModuloNonNegative.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// Element type of a list or sequence.
template <class L>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<L&>()))>;

/// Whether 0 <= suspiciousIndex < the element count.
template <class L>
bool ContainsIndex(const L& source, int suspiciousIndex) {
    return suspiciousIndex >= 0 && static_cast<size_t>(suspiciousIndex) < std::size(source);
}

/// index wrapped into 0..count-1 (ModuloNonNegative; an empty list throws as it does).
template <class L>
int WrapIndex(const L& source, int index) {
    return ModuloNonNegative(index, static_cast<int>(std::size(source)));
}

/// The first index whose element equalityComparer calls equal to item, or -1.
template <class L, class Eq = std::equal_to<>>
int IndexOf(const L& source, const ElementOf<L>& item, Eq equalityComparer = {}) {
    int index = 0;
    for (const auto& element : source) {
        if (equalityComparer(element, item)) return index;
        ++index;
    }
    return -1;
}

/// WrapIndex(list, currentIndex + 1).
template <class L, std::same_as<int> I>
int GetNextIndexCircular(const L& list, I currentIndex) {
    return WrapIndex(list, currentIndex + 1);
}
/// The circular index after item's index; an item not in the list counts as index -1, giving 0.
template <class L, class Eq = std::equal_to<>>
requires(!std::same_as<ElementOf<L>, int>) int GetNextIndexCircular(const L& list,
                                                                    const ElementOf<L>& currentItem,
                                                                    Eq equalityComparer = {}) {
    return WrapIndex(list, IndexOf(list, currentItem, equalityComparer) + 1);
}
/// The element after the index currentIndex, wrapping.
template <class L, std::same_as<int> I>
const ElementOf<L>& GetNextItemCircular(const L& list, I currentIndex) {
    return list[GetNextIndexCircular(list, currentIndex)];
}
/// The element after currentItem, wrapping; the first element when currentItem is not in the list.
template <class L, class Eq = std::equal_to<>>
requires(!std::same_as<ElementOf<L>, int>) const ElementOf<L>& GetNextItemCircular(
    const L& list, const ElementOf<L>& currentItem, Eq equalityComparer = {}) {
    return list[GetNextIndexCircular(list, currentItem, equalityComparer)];
}

/// A uniformly drawn index from 0 to count - 1 (0 for an empty list).
template <class L>
int GetRandomIndex(const L& list) {
    return Engine::Random::Range(0, static_cast<int>(std::size(list)));
}
/// The element at GetRandomIndex; throws std::out_of_range for an empty list.
template <class L>
const ElementOf<L>& GetRandomItem(const L& list) {
    if (std::size(list) == 0) throw std::out_of_range("GetRandomItem: the list is empty");
    return list[GetRandomIndex(list)];
}

/// The elements sorted ascending by their default ordering, stable.
template <class L>
std::vector<ElementOf<L>> Order(const L& source) {
    std::vector<ElementOf<L>> sorted(std::begin(source), std::end(source));
    std::stable_sort(sorted.begin(), sorted.end());
    return sorted;
}
/// Whether both hold the same elements with the same multiplicities, in any order.
template <class A, class B>
bool HasSameElementsWith(const A& first, const B& second) {
    return Order(first) == Order(second);
}

/// Removes and returns the last element; throws InvalidOperationException for an empty list.
template <class T>
T PopLast(std::vector<T>& list) {
    if (list.empty()) throw Core::InvalidOperationException("PopLast: the list is empty");
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

/// count copies of item.
template <class T>
std::vector<T> Repeat(const T& item, int count) {
    return std::vector<T>(static_cast<size_t>(std::max(count, 0)), item);
}

/// Removes elements from the end until keepLength remain; nothing when there are that many or fewer.
template <class T>
void TrimEnd(std::vector<T>& list, int keepLength) {
    if (keepLength >= 0 && list.size() > static_cast<size_t>(keepLength))
        list.resize(static_cast<size_t>(keepLength));
}

/// The elements that are not empty (null pointers, empty Refs), in order.
template <class L>
std::vector<ElementOf<L>> WhereNotNull(const L& source) {
    std::vector<ElementOf<L>> kept;
    for (const auto& element : source)
        if (element != nullptr) kept.push_back(element);
    return kept;
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
