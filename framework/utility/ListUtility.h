#pragma once
// Last-element access and resizing with a fill value for std::vector.
#include <stdexcept>
#include <vector>

namespace Brisklet::Tavoro::Common::Utility::ListUtility {

/// The last element, or a default value for an empty list.
template <class T>
T GetLast(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}
/// Removes the last element; throws std::out_of_range for an empty list.
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("RemoveLast: the list is empty");
    list.pop_back();
}
/// Shrinks to sz elements, or appends copies of c until it holds sz.
template <class T>
void Resize(std::vector<T>& list, int sz, const T& c) {
    list.resize(static_cast<size_t>(sz < 0 ? 0 : sz), c);
}

}  // namespace Brisklet::Tavoro::Common::Utility::ListUtility
