/*
 * Pins down the exact texts, result ranges and log records that the framework's core helpers give
 * their callers. The exception tests look at both the outer exception and the inner one it
 * carries. The modulo tests run tables of integers and floats, up to values near the type limits,
 * and end with the zero modulus that throws. The logger tests read records back through a capture
 * sink and branch on HONEY_DEVELOPMENT_BUILD, since information lines exist only in development
 * builds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/ArgumentOutOfRangeException.h"
#include "framework/core/DebugLogger.h"
#include "framework/core/ModuloNonNegative.h"
#include "framework/core/NotSupportedException.h"
#include "framework/core/TavoroCommonException.h"

using namespace Brisklet::Tavoro::Common;
using Core::DebugLogger;
using Core::TavoroCommonException;

namespace {
enum class Mode { Idle, Busy };
// Sits in the same namespace as Mode, so an unqualified call inside a template can find it by
// argument-dependent lookup; the value text test below expects its "Busy".
const char* ToString(Mode mode) {
    return mode == Mode::Idle ? "Idle" : "Busy";
}
}  // namespace

TEST(TavoroCommonException, ArgumentOutOfRangeAddsDetailsOnlyWhenNotBlank) {
    struct Case {
        const char* details;
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, "index is out of range with a value of 7"},
        {"", "index is out of range with a value of 7"},
        {"  \t ", "index is out of range with a value of 7"},
        {"Too big.", "index is out of range with a value of 7\nDetails: Too big."},
    };
    for (const Case& c : cases) {
        auto error = TavoroCommonException::FromArgumentOutOfRange("index", 7, c.details ? c.details : "");
        EXPECT_EQ(std::string(error.what()), c.expected);
        // rethrow_exception never returns, so the checks sit in the handler; an inner exception of
        // another type would leave the try block and fail the test.
        try {
            std::rethrow_exception(error.InnerException());
        } catch (const Core::ArgumentOutOfRangeException& inner) {
            EXPECT_EQ(inner.ParamName(), "index");
            EXPECT_EQ(inner.ActualValue(), "7");
            EXPECT_EQ(std::string(inner.what()), c.expected);
        }
    }
}

TEST(TavoroCommonException, ValueTextOfEnumsAndFloats) {
    EXPECT_EQ(std::string(TavoroCommonException::FromArgumentOutOfRange("mode", Mode::Busy).what()),
              "mode is out of range with a value of Busy");
    EXPECT_EQ(std::string(TavoroCommonException::FromArgumentOutOfRange("t", 0.5f).what()),
              "t is out of range with a value of 0.5");
}

TEST(TavoroCommonException, NotSupportedWrapsTheSameMessage) {
    auto error = TavoroCommonException::FromNotSupported("No rewinding");
    EXPECT_STREQ(error.what(), "No rewinding");
    EXPECT_THROW(std::rethrow_exception(error.InnerException()), Core::NotSupportedException);
}

TEST(ModuloNonNegative, IntegersAndFloatsStayInRange) {
    struct IntCase {
        int num, mod, expected;
    };
    // A negative remainder is lifted by the modulus's magnitude: -7 by -3 leaves -1, and -1 + 3 =
    // 2. The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int; as
    // a modulus its magnitude does not fit either, yet 5 must come back unchanged.
    for (IntCase c : {IntCase{-1, 5, 4},
                      {7, -3, 1},
                      {-7, -3, 2},
                      {-5, 5, 0},
                      {12, 5, 2},
                      {0, 3, 0},
                      {-2147483647 - 1, 3, 1},
                      {5, -2147483647 - 1, 5}})
        EXPECT_EQ(Utility::Extensions::ModuloNonNegative(c.num, c.mod), c.expected)
            << c.num << " mod " << c.mod;
    struct FloatCase {
        float num, mod, expected;
    };
    for (FloatCase c :
         {FloatCase{-0.5f, 2.0f, 1.5f}, {5.5f, 2.0f, 1.5f}, {-7.0f, -3.0f, 2.0f}, {3.0f, 3.0f, 0.0f}})
        EXPECT_FLOAT_EQ(Utility::Extensions::ModuloNonNegative(c.num, c.mod), c.expected) << c.num;
}

TEST(ModuloNonNegative, FloatsNearTheLimitsStayInsideTheModulus) {
    struct Case {
        float num, mod;
    };
    // The pairs rule out shortcuts: 2e38 + 3e38 passes the float maximum of about 3.4e38, -1e-30 +
    // 3 rounds to 3 itself, which the strict upper bound rejects, and 3e38 / 1e-3 has a quotient
    // no float can hold.
    for (Case c : {Case{2e38f, 3e38f},
                   {2e38f, -3e38f},
                   {-2e38f, 3e38f},
                   {-2e38f, -3e38f},
                   {-1e-30f, 3.0f},
                   {3e38f, 1e-3f}}) {
        const float result = Utility::Extensions::ModuloNonNegative(c.num, c.mod);
        EXPECT_GE(result, 0.0f) << c.num << " mod " << c.mod;
        EXPECT_LT(result, std::fabs(c.mod)) << c.num << " mod " << c.mod;
    }
    EXPECT_FLOAT_EQ(Utility::Extensions::ModuloNonNegative(2e38f, -3e38f), 2e38f);
    EXPECT_FLOAT_EQ(Utility::Extensions::ModuloNonNegative(-2e38f, 3e38f), 1e38f);
}

TEST(ModuloNonNegative, ZeroModulusThrowsWithDetails) {
    const std::string expected =
        "mod is out of range with a value of 0\nDetails: Right-hand side operand a modulo operation cannot "
        "be 0.";
    // Caught by hand because the whole message is compared; FAIL covers a call that returns
    // normally.
    try {
        Utility::Extensions::ModuloNonNegative(3, 0);
        FAIL() << "no exception";
    } catch (const TavoroCommonException& e) {
        EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_THROW(Utility::Extensions::ModuloNonNegative(3.0f, 0.0f), TavoroCommonException);
}

TEST(DebugLogger, LevelsAndInfoFastComposition) {
    Engine::CaptureLogSink capture;
    DebugLogger::Warning("careful");
    DebugLogger::Error("broken");
    DebugLogger::InfoFast(DebugLogger::NameValueBundle(3, "index"));
    DebugLogger::InfoFast(DebugLogger::NameValueBundle(std::string("Bee")),
                          DebugLogger::NameValueBundle(1.5f, "size"),
                          DebugLogger::NameValueBundle(true, "alive"));
    ASSERT_GE(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(capture.Entries()[1].level, Engine::LogLevel::Error);
    if (!HONEY_DEVELOPMENT_BUILD) {
        EXPECT_EQ(capture.Entries().size(), 2u) << "information lines are compiled out of release builds";
        return;
    }
    ASSERT_EQ(capture.Entries().size(), 4u);
    EXPECT_EQ(capture.Entries()[2].message, "index : 3");
    // A bundle without a name keeps its separator, hence the leading " : " before Bee.
    EXPECT_EQ(capture.Entries()[3].message, " : Bee, size : 1.5, alive : true");
    EXPECT_EQ(capture.Entries()[3].level, Engine::LogLevel::Information);
}

// Defined in ReleaseBuildInfo.cpp, which sets HONEY_DEVELOPMENT_BUILD to 0 before including the
// logger, so a development test binary can check the release expansion too.
int TavoroDebugInfoArgumentsEvaluatedInRelease();

TEST(DebugLogger, InfoMacroEvaluatesOnlyInDevelopmentBuilds) {
    Engine::CaptureLogSink capture;
    int evaluated = 0;
    // The inner parentheses make the comma expression one macro argument; the counter rises only
    // if the macro evaluates it.
    TAVORO_DEBUG_INFO((++evaluated, std::string("dev line")));
    EXPECT_EQ(evaluated, HONEY_DEVELOPMENT_BUILD ? 1 : 0);
    EXPECT_EQ(capture.Contains(Engine::LogLevel::Information, "dev line"), HONEY_DEVELOPMENT_BUILD == 1);
    capture.Clear();
    EXPECT_EQ(TavoroDebugInfoArgumentsEvaluatedInRelease(), 0);
    EXPECT_TRUE(capture.Entries().empty());
}
