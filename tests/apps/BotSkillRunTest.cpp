// The casual bot against the expert in the real game: the same attempts of the first three levels
// (all with bees), each in a process of its own through the balance run, must show the casual bot
// measurably worse, by fewer wins or a clearly longer time to win.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/apps/GameProcess.h"

namespace HoneyVac {
namespace {

struct Record {
    int attempts = 0;
    int wins = 0;
    float winSeconds = 0.0f;  // summed over the won attempts
    int stings = 0;

    float MeanWinSeconds() const { return wins > 0 ? winSeconds / static_cast<float>(wins) : 0.0f; }
};

// Plays the attempts and sums the per-attempt lines:
//   "level 2, attempt 3: won in 48.2 s, coins 120, stings 1"
Record Play(const std::string& bot) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("honeyvac_bot_" + bot);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const GameProcessResult run =
        RunGame("--balance 4 --levels 3 --bot " + bot + " --prefs " + (folder / "prefs.json").string(),
                "env -u DISPLAY -u WAYLAND_DISPLAY HONEY_DATA_DIR=" + folder.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Record record;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        int level = 0, attempt = 0, coins = 0, stings = 0;
        char result[8] = {};
        float seconds = 0.0f;
        if (std::sscanf(line.c_str(), "level %d, attempt %d: %7s in %f s, coins %d, stings %d", &level,
                        &attempt, result, &seconds, &coins, &stings) != 6)
            continue;
        ++record.attempts;
        record.stings += stings;
        if (std::string(result) != "won") continue;
        ++record.wins;
        record.winSeconds += seconds;
    }
    std::filesystem::remove_all(folder);
    return record;
}

TEST(BotSkillRunTest, TheCasualBotWinsLessOrClearlySlowerThanTheExpertOnTheSameAttempts) {
    const Record expert = Play("expert");
    const Record casual = Play("casual");
    ASSERT_EQ(expert.attempts, 12);
    ASSERT_EQ(casual.attempts, 12);
    ASSERT_GT(expert.wins, 0) << "the expert wins the first levels";
    const bool fewerWins = casual.wins < expert.wins;
    const bool slower = casual.wins > 0 && casual.MeanWinSeconds() > 1.15f * expert.MeanWinSeconds();
    EXPECT_TRUE(fewerWins || slower) << "expert: " << expert.wins << " wins in " << expert.MeanWinSeconds()
                                     << " s on average, " << expert.stings
                                     << " stings; casual: " << casual.wins << " wins in "
                                     << casual.MeanWinSeconds() << " s, " << casual.stings << " stings";
}

}  // namespace
}  // namespace HoneyVac
