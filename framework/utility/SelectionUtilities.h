#pragma once
// Picks the best element of a sequence by a criterion computed once per element.
//
//   auto nearest = SelectionUtilities::SelectFittest(
//       bees, [&](const Bee* b) { return DistanceSq(b, player); },
//       [](float leader, float contender) { return leader < contender; });   // later wins ties
#include <iterator>
#include <type_traits>

#include "framework/core/InvalidOperationException.h"

namespace Brisklet::Tavoro::Common::Utility::SelectionUtilities {

/// The element that stays leader: each contender takes over when criteriaComparer(leader, contender)
/// is false. Throws InvalidOperationException("Sequence contains no elements") for an empty sequence.
template <class Range, class Calculator, class Comparer>
auto SelectFittest(const Range& source, Calculator criteriaCalculator, Comparer criteriaComparer) {
    auto it = std::begin(source);
    auto end = std::end(source);
    if (it == end) throw Core::InvalidOperationException("Sequence contains no elements");
    std::remove_cvref_t<decltype(*it)> leader = *it;
    auto leaderCriterion = criteriaCalculator(leader);
    for (++it; it != end; ++it) {
        auto criterion = criteriaCalculator(*it);
        if (!criteriaComparer(leaderCriterion, criterion)) {
            leader = *it;
            leaderCriterion = criterion;
        }
    }
    return leader;
}

}  // namespace Brisklet::Tavoro::Common::Utility::SelectionUtilities
