/*
 * Checks how C++ type names are shortened: namespaces and enclosing classes are dropped at each
 * level, while template arguments stay and are shortened in turn. One test goes through the
 * template form and one through a typeid result. The last passes ready-made demangled text to the
 * formatter, so its input does not depend on how a compiler spells a type.
 */
#include "framework/core/FormattedName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Outer::Deep {
struct Plain {};
struct Holder {
    struct Nested {};
};
template <class T>
struct Box {};
template <class A, class B>
struct Pair {};
template <class T>
struct Wrap {
    // As Wrap<Plain>::Inner this puts template arguments inside the qualifier itself, so the whole
    // "Wrap<Plain>::" has to go, not just the plain names before the first "<".
    struct Inner {};
};
}  // namespace Outer::Deep

namespace {
struct Local {};
}  // namespace

namespace Utility = Brisklet::Tavoro::Common::Utility;
using namespace Outer::Deep;

TEST(FormattedName, DropsQualifiersAtEveryLevel) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {Utility::Utils::GetFormattedName<Plain>(), "Plain"},
        {Utility::Utils::GetFormattedName<Holder::Nested>(), "Nested"},
        {Utility::Utils::GetFormattedName<Box<Plain>>(), "Box<Plain>"},
        {Utility::Utils::GetFormattedName<Box<Box<Plain>>>(), "Box<Box<Plain>>"},
        {Utility::Utils::GetFormattedName<Pair<Box<int>, Pair<Plain, float>>>(),
         "Pair<Box<int>, Pair<Plain, float>>"},
        {Utility::Utils::GetFormattedName<Wrap<Plain>::Inner>(), "Inner"},
        {Utility::Utils::GetFormattedName<Box<Holder::Nested>>(), "Box<Nested>"},
        {Utility::Utils::GetFormattedName<Local>(), "Local"},
        {Utility::Utils::GetFormattedName<std::string>(), "string"},
        {Utility::Utils::GetFormattedName<std::vector<std::string>>(), "vector<string, allocator<string>>"},
        {Utility::Utils::GetFormattedName<int>(), "int"},
        {Utility::Utils::GetFormattedName<Box<unsigned long>>(), "Box<unsigned long>"},
        {Utility::Utils::GetFormattedName<Box<Plain*>>(), "Box<Plain*>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormattedName, TypeIndexFormMatchesTemplateForm) {
    EXPECT_EQ(Utility::Extensions::GetFormattedName(typeid(Pair<Plain, Box<int>>)), "Pair<Plain, Box<int>>");
}

TEST(FormattedName, FormatsDemangledTextWithFunctionTypesAndValues) {
    // Inside parentheses nothing is shortened: "c::D" becomes "D", but the value argument
    // "(e::F)3" keeps its "e::".
    EXPECT_EQ(Utility::Extensions::FormatQualifiedTypeName("a::B<c::D, (e::F)3>"), "B<D, (e::F)3>");
    EXPECT_EQ(Utility::Extensions::FormatQualifiedTypeName("std::function<void (int, float)>"),
              "function<void (int, float)>");
}
