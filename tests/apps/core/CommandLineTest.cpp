/*
 * Checks how CommandLine::Parse turns the words of a command line into an action, settings and an
 * error message. The tests pass their words to one helper, which adds the program name and parses
 * within the test process, so no game is started. Accepted lines are judged by their action and
 * settings. Refused ones must give the Error action and a message that names the problem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/honeyvac/core/AppSettings.h"

namespace HoneyVac {
namespace {

CommandLine ParseArgs(std::vector<const char*> args) {
    // Parse receives the arguments as main would, with the program name at index 0: {"--frames",
    // "12"} arrives as a count of 3. The vector is taken by value, so the insertion leaves the
    // caller's list unchanged.
    args.insert(args.begin(), "honeyvac");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, DefaultsAreAWindowedPortraitRunOfTheSourceAssets) {
    const CommandLine line = ParseArgs({});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_FALSE(line.settings.headless);
    EXPECT_FALSE(line.settings.frames.has_value());
    // Fixes the 9:16 shape without fixing a size: 540x960 would pass, as 540 * 16 and 960 * 9 are
    // both 8640.
    EXPECT_EQ(line.settings.windowWidth * 16, line.settings.windowHeight * 9);
    EXPECT_EQ(line.settings.assetsPath, std::string(HONEY_SOURCE_DIR) + "/assets");
}

TEST(CommandLineTest, EveryFlagSetsItsSetting) {
    const CommandLine line =
        ParseArgs({"--headless", "--frames", "12", "--seed", "18446744073709551615", "--prefs", "/tmp/p.json",
                   "--screenshot", "shot.png", "--window", "720x1280", "--assets", "fixture"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.message;
    EXPECT_TRUE(line.settings.headless);
    EXPECT_EQ(line.settings.frames, 12);
    // The largest 64-bit unsigned value. Reading the seed through a signed integer or a double
    // could not keep it exactly.
    EXPECT_EQ(line.settings.seed, 18446744073709551615ull);
    EXPECT_EQ(line.settings.prefsPath, "/tmp/p.json");
    EXPECT_EQ(line.settings.screenshotPath, "shot.png");
    EXPECT_EQ(line.settings.windowWidth, 720);
    EXPECT_EQ(line.settings.windowHeight, 1280);
    EXPECT_EQ(line.settings.assetsPath, "fixture");
    // A flag after --help doesn't turn the line back into a run.
    EXPECT_EQ(ParseArgs({"--help", "--headless"}).action, CommandLine::Action::Help);
    EXPECT_EQ(ParseArgs({"--version"}).action, CommandLine::Action::Version);
    // Zero is a valid number of frames and differs from no --frames at all, which leaves the
    // optional empty.
    EXPECT_EQ(ParseArgs({"--frames", "0"}).settings.frames, 0);
}

TEST(CommandLineTest, BalanceIsAHeadlessRunWhoseLevelsAreTheFirstN) {
    const CommandLine line = ParseArgs({"--balance", "5", "--levels", "2"});
    ASSERT_EQ(line.action, CommandLine::Action::Run) << line.message;
    EXPECT_EQ(line.settings.balance, 5);
    EXPECT_EQ(line.settings.levels, 2);
    // The line has no --headless; --balance switches it on by itself.
    EXPECT_TRUE(line.settings.headless);
    // --levels limits the levels but doesn't start a balance run on its own.
    EXPECT_FALSE(ParseArgs({"--levels", "2"}).settings.balance.has_value());
}

TEST(CommandLineTest, BotSkillIsExpertUnlessCasualIsAsked) {
    using Brisklet::Game::Autoplay::BotSkill;
    EXPECT_EQ(ParseArgs({}).settings.bot, BotSkill::Expert);
    EXPECT_EQ(ParseArgs({"--bot", "expert"}).settings.bot, BotSkill::Expert);
    const CommandLine casual = ParseArgs({"--balance", "3", "--bot", "casual"});
    ASSERT_EQ(casual.action, CommandLine::Action::Run) << casual.message;
    EXPECT_EQ(casual.settings.bot, BotSkill::Casual);
}

TEST(CommandLineTest, QualityKeepsTheNamedTierAndIsUnsetWithoutTheFlag) {
    EXPECT_EQ(ParseArgs({}).settings.quality, nullptr);
    for (const FrameRateProbe::Tier& tier : FrameRateProbe::Tiers) {
        const CommandLine line = ParseArgs({"--quality", tier.name});
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.message;
        // Compares addresses: the setting points into FrameRateProbe::Tiers itself. The loop
        // therefore has to take each tier by reference, as a copy would have an address of its
        // own.
        EXPECT_EQ(line.settings.quality, &tier);
    }
}

struct BadLine {
    std::vector<const char*> args;
    // A part of the expected message, not the whole text, so the wording around it can change.
    const char* mentions;
};

TEST(CommandLineTest, UnknownFlagsMissingAndMalformedValuesAreErrorsNamingTheProblem) {
    // Numbers must be used up to their last character, so "12x" is refused and not read as 12, and
    // names are case-sensitive, so "Low" and "Casual" fail. The last two lines hold flags that are
    // valid alone but not together; one has --balance first and the other has it second, so the
    // order must not matter.
    const BadLine cases[] = {
        {{"--fullscreen"}, "unknown flag '--fullscreen'"},
        {{"headless"}, "unknown flag 'headless'"},
        {{"--frames"}, "missing value after --frames"},
        {{"--frames", "-3"}, "bad value '-3' for --frames"},
        {{"--frames", "12x"}, "bad value '12x'"},
        {{"--seed", "abc"}, "bad value 'abc' for --seed"},
        {{"--window", "540"}, "bad value '540' for --window"},
        {{"--window", "0x960"}, "bad value '0x960'"},
        {{"--window", "540x"}, "bad value '540x'"},
        {{"--window", "99999x960"}, "bad value '99999x960'"},
        {{"--screenshot", ""}, "bad value '' for --screenshot"},
        {{"--headless", "--prefs"}, "missing value after --prefs"},
        {{"--balance", "0"}, "bad value '0' for --balance"},
        {{"--bot", "Casual"}, "bad value 'Casual' for --bot"},
        {{"--bot"}, "missing value after --bot"},
        {{"--quality", "ultra"}, "bad value 'ultra' for --quality"},
        {{"--quality", "Low"}, "bad value 'Low' for --quality"},
        {{"--balance", "5", "--frames", "100"}, "--balance plays whole levels and takes no --frames"},
        {{"--screenshot", "a.png", "--balance", "2"}, "--balance runs headless and takes no --screenshot"},
    };
    for (const BadLine& bad : cases) {
        const CommandLine line = ParseArgs(bad.args);
        // The expected text doubles as the label that tells which case of the table failed.
        EXPECT_EQ(line.action, CommandLine::Action::Error) << bad.mentions;
        EXPECT_NE(line.message.find(bad.mentions), std::string::npos) << line.message;
    }
}

}  // namespace
}  // namespace HoneyVac
