/*
 * Exercises helpers for lists, item selection, template ancestry and pointer identity on small
 * literal inputs. The tests are independent of each other, though the random one seeds the
 * engine's global generator. Much of their worth lies in the edge cases, because the helpers
 * answer empty input in different ways: depending on the call it is a default value,
 * std::out_of_range or one of two framework exceptions. Code that catches these errors depends on
 * the exact types checked here.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/InvalidOperationException.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/utility/GenericAncestor.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/ListUtility.h"
#include "framework/utility/ReferenceEqualityComparer.h"
#include "framework/utility/SelectionUtilities.h"

using namespace Brisklet::Tavoro::Common;
using namespace Brisklet::Tavoro::Common::Utility;

TEST(ListExtensions, CircularIndexing) {
    std::vector<int> five{10, 11, 12, 13, 14};
    // The next index is (i + 1) modulo the size: 5 wraps to 0, and -1 also gives 0.
    EXPECT_EQ(Extensions::GetNextIndexCircular(five, 4), 0);
    EXPECT_EQ(Extensions::GetNextIndexCircular(five, -1), 0);
    EXPECT_EQ(Extensions::GetNextIndexCircular(five, 1), 2);
    EXPECT_EQ(Extensions::GetNextItemCircular(five, 4), 10);
    // In C++ -6 % 5 is -1, so a negative remainder needs the size added once more to reach 4.
    EXPECT_EQ(Extensions::WrapIndex(five, -6), 4);
    std::vector<std::string> names{"a", "b", "c"};
    EXPECT_EQ(Extensions::GetNextIndexCircular(names, std::string("c")), 0);
    // An item that is not found behaves like index -1 and yields 0, the same answer as for the
    // last item, so the result alone does not tell the two apart.
    EXPECT_EQ(Extensions::GetNextIndexCircular(names, std::string("zzz")), 0);
    EXPECT_EQ(Extensions::GetNextItemCircular(names, std::string("a")), "b");
    // Matches in one direction only: the first argument must be lower case and the second upper
    // case, as 'a' (97) is 'A' (65) + 32. The list element therefore has to be passed first and
    // the searched value second.
    auto caseless = [](const std::string& x, const std::string& y) {
        return x.size() == y.size() && x[0] == y[0] + 32;
    };
    std::vector<std::string> upper{"A", "B"};
    EXPECT_EQ(Extensions::GetNextIndexCircular(names, std::string("A"), caseless), 1);
    EXPECT_EQ(Extensions::IndexOf(upper, std::string("B")), 1);
    // Wrapping in an empty list would mean a modulo by zero, so it is reported as an error.
    EXPECT_THROW(Extensions::WrapIndex(std::vector<int>{}, 3), Core::TavoroCommonException);
    EXPECT_TRUE(Extensions::ContainsIndex(five, 4));
    EXPECT_FALSE(Extensions::ContainsIndex(five, 5));
    EXPECT_FALSE(Extensions::ContainsIndex(five, -1));
}

TEST(ListExtensions, OrderingTrimmingAndPopping) {
    // Order is ignored but duplicates count, so {1, 2} and {1, 2, 2} differ.
    EXPECT_TRUE(Extensions::HasSameElementsWith(std::vector{1, 2, 2}, std::vector{2, 1, 2}));
    EXPECT_FALSE(Extensions::HasSameElementsWith(std::vector{1, 2}, std::vector{1, 2, 2}));
    EXPECT_EQ(Extensions::Order(std::vector{3, 1, 2}), (std::vector{1, 2, 3}));
    std::vector<int> list{1, 2, 3, 4, 5};
    // The number is the length to keep, not the amount to remove. A length of 7 leaves five items
    // untouched, and 2 keeps the first two.
    Extensions::TrimEnd(list, 7);
    EXPECT_EQ(list.size(), 5u);
    Extensions::TrimEnd(list, 2);
    EXPECT_EQ(list, (std::vector{1, 2}));
    EXPECT_EQ(Extensions::PopLast(list), 2);
    EXPECT_EQ(Extensions::PopLast(list), 1);
    EXPECT_THROW(Extensions::PopLast(list), Core::InvalidOperationException);
    EXPECT_EQ(Extensions::Repeat(std::string("x"), 3), (std::vector<std::string>{"x", "x", "x"}));
    // A negative count is treated as zero.
    EXPECT_TRUE(Extensions::Repeat(1, -2).empty());
    int a = 1, b = 2;
    EXPECT_EQ(Extensions::WhereNotNull(std::vector<int*>{nullptr, &a, nullptr, &b}),
              (std::vector<int*>{&a, &b}));
}

TEST(ListUtility, LastElementAndResize) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ListUtility::GetLast(list), 3);
    // An empty list gives a default-constructed element here, whereas RemoveLast throws on one.
    EXPECT_EQ(ListUtility::GetLast(std::vector<std::string>{}), "");
    ListUtility::RemoveLast(list);
    EXPECT_EQ(list, (std::vector{1, 2}));
    // The fill value is used only for added places; when shrinking, items are cut from the end and
    // it has no effect.
    ListUtility::Resize(list, 4, 9);
    EXPECT_EQ(list, (std::vector{1, 2, 9, 9}));
    ListUtility::Resize(list, 1, 9);
    EXPECT_EQ(list, (std::vector{1}));
    std::vector<int> empty;
    EXPECT_THROW(ListUtility::RemoveLast(empty), std::out_of_range);
}

TEST(ListExtensions, RandomPicks) {
    // The fixed seed makes the draws repeatable, and 200 draws are ample to meet each of three
    // items.
    Engine::Random::InitState(7);
    std::vector<int> list{4, 5, 6};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Extensions::GetRandomItem(list));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
    EXPECT_THROW(Extensions::GetRandomItem(std::vector<int>{}), std::out_of_range);
}

TEST(SelectionUtilities, StrictComparerLetsTheLaterTieWin) {
    struct Item {
        int id;
        int score;
    };
    std::vector<Item> items{{0, 3}, {1, 7}, {2, 7}, {3, 1}};
    int calls = 0;
    auto score = [&](const Item& item) {
        ++calls;
        return item.score;
    };
    // The comparer says whether the leader stays. Id 1 (7) replaces id 0 (3); then 7 > 7 is false,
    // so id 2 takes over, and id 3 (1) loses. A comparer with >= would keep id 1.
    Item best = SelectionUtilities::SelectFittest(
        items, score, [](int leader, int contender) { return leader > contender; });
    EXPECT_EQ(best.id, 2);
    // One call per item: the leader's score is kept instead of being computed again for each
    // comparison.
    EXPECT_EQ(calls, 4);
    try {
        SelectionUtilities::SelectFittest(std::vector<Item>{}, score, std::less<>());
        FAIL();
    } catch (const Core::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
}

namespace {
template <class A, class B>
struct Generic {};
// The searched instantiation is one step up from here and two steps up from the struct below.
struct Direct : Generic<int, float> {};
struct Indirect : Direct {};
struct Unrelated {};
}  // namespace

TEST(GenericAncestor, FindsNearestInstantiation) {
    std::optional<std::type_index> found;
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_TRUE((Extensions::TryGetClosedGenericAncestorType<Generic, Indirect>(found)));
    EXPECT_EQ(*found, std::type_index(typeid(Generic<int, float>)));
    // A type that is itself an instantiation counts as its own nearest match.
    EXPECT_TRUE((Extensions::TryGetClosedGenericAncestorType<Generic, Generic<char, char>>(found)));
    EXPECT_EQ(*found, std::type_index(typeid(Generic<char, char>)));
    EXPECT_FALSE((Extensions::TryGetClosedGenericAncestorType<Generic, Unrelated>(found)));
    // A failed search clears the result, so the match left by the previous call cannot be taken
    // for a new one.
    EXPECT_FALSE(found.has_value());
}

TEST(ReferenceEqualityComparer, IdentityNotValue) {
    // Equal text in two separate objects: comparing values would call them equal, comparing
    // addresses does not.
    std::string a = "x", b = "x";
    const auto& cmp = ReferenceEqualityComparer<std::string>::Default;
    EXPECT_FALSE(cmp.Equals(&a, &b));
    EXPECT_TRUE(cmp.Equals(&a, &a));
    EXPECT_TRUE(cmp.Equals(nullptr, nullptr));
    EXPECT_EQ(cmp.GetHashCode(&a), cmp.GetHashCode(&a));
}
