/*
 * Checks that numbers become the shortest text that reads back to the same value, for float,
 * double and int, alone and as a bracketed list.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/NumberText.h"

namespace {

// N keeps the argument's own type, so a float isn't widened to double before the call.
template <class N>
std::string Text(N value) {
    std::string out;
    Engine::AppendNumberText(out, value);
    return out;
}

TEST(NumberText, ShortestTextThatReadsBackPerWidth) {
    EXPECT_EQ(Text(0.1f), "0.1");  // not the double nearest the float, 0.10000000149011612
    EXPECT_EQ(Text(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(Text(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(Text(1234.5677f), "1234.5677");  // eight digits: no rounding to seven
    EXPECT_EQ(Text(-2.5f), "-2.5");
    EXPECT_EQ(Text(0.0f), "0");
    EXPECT_EQ(Text(12345678), "12345678");  // integers stay whole
    // Written as a subtraction because 2147483648 doesn't fit in an int, and the minus sign isn't
    // part of the literal.
    EXPECT_EQ(Text(-2147483647 - 1), "-2147483648");
    std::string floats;
    Engine::AppendFloatsText(floats, std::array<float, 3>{1, 2.5f, 0.1f}.data(), 3);
    EXPECT_EQ(floats, "(1, 2.5, 0.1)");
}

}  // namespace
