// Runs the built executable as a player would, without a display unless a test starts Xvfb.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/honeyvac/core/BalanceTable.h"
#include "apps/honeyvac/core/TitleScene.h"
#include "tests/apps/GameProcess.h"

namespace HoneyVac {
namespace {

using Result = GameProcessResult;

// The names are the same from run to run, so a test removes what an earlier run left at the path
// before it relies on it.
std::filesystem::path TempPath(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

TEST(HoneyvacRunTest, InformationFlagsAndBadFlagsExitAtOnce) {
    const Result help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    // RunGame joins stderr to stdout, so these searches find the text whichever stream the game
    // writes it to.
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
    const Result version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("honeyvac 0.1.0"), std::string::npos);
    // A valid flag and value come first, to show that one unknown flag refuses the whole line.
    // Status 2 stands for arguments the game can't use, while broken content gives status 1.
    const Result bad = RunGame("--frames 3 --turbo");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("unknown flag '--turbo'"), std::string::npos) << bad.output;
}

TEST(HoneyvacRunTest, WithoutADisplayItSaysSoAndRunsHeadlessForTheGivenFrames) {
    // No --headless is passed here. RunGame's default prefix unsets DISPLAY and WAYLAND_DISPLAY,
    // so the game has to notice by itself that there is no display and still exit with 0.
    const Result run = RunGame("--frames 150");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("frame 120 of 150"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("done after 150 frames"), std::string::npos) << run.output;
}

// Content with a module registry of no modules and no build list.
const std::string NoBuildList = std::string(HONEY_SOURCE_DIR) + "/tests/apps/fixtures/no-build-list";

TEST(HoneyvacRunTest, ContentWithoutABuildListShowsTheTitleScene) {
    const Result run = RunGame("--headless --frames 2 --assets " + NoBuildList);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("showing the title scene"), std::string::npos) << run.output;
}

TEST(HoneyvacRunTest, PathsTheRunCannotUseStopItAtStartWithStatusTwo) {
    // Only the first entry spells out std::pair. The element type is deduced from it as a pair of
    // two const char pointers, and the plain braced entries after it convert to that type.
    for (const auto& [args, message] :
         {std::pair{"--headless --levels 1 --assets /etc/passwd",
                    "honeyvac: --assets /etc/passwd: not a folder"},
          {"--screenshot /proc/x --frames 60", "honeyvac: --screenshot /proc/x: can't be written"},
          {"--headless --levels 1 --prefs /proc/x/prefs.json",
           "honeyvac: --prefs /proc/x/prefs.json: can't be created in /proc"}}) {
        const Result run = RunGame(args);
        EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // that the output starts with the message. Any line printed earlier would make it npos.
        EXPECT_EQ(run.output.rfind(message, 0), 0u) << "said first, before anything runs:\n" << run.output;
    }
}

// A copy of the game's content in a fresh folder, for a run over damaged content.
std::filesystem::path CopyOfTheContent(const char* name) {
    const std::filesystem::path folder = TempPath(name);
    // The copy below has no overwrite option and would fail on files that already exist, so a
    // folder left by an earlier run has to go first. Tests damage only this copy, never the source
    // assets, and remove it themselves when done.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(std::string(HONEY_SOURCE_DIR) + "/assets", folder,
                          std::filesystem::copy_options::recursive);
    return folder;
}

TEST(HoneyvacRunTest, WithoutTheRegistryOrWithABrokenFileTheGameSaysWhyAndExitsWithOne) {
    const std::filesystem::path noRegistry = CopyOfTheContent("honeyvac_no_registry");
    std::filesystem::remove(noRegistry / "Resources/ModuleRegistry.asset.json");
    const Result missing = RunGame("--headless --levels 1 --assets " + noRegistry.string());
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("No instances of ModuleRegistry found! Make sure an instance exists under "
                                  "the root of a Resources folder."),
              std::string::npos)
        << missing.output;

    const std::filesystem::path broken = CopyOfTheContent("honeyvac_broken_dollar");
    // The temporary stream truncates the prefab to a lone brace and closes at the end of this
    // statement, so the damaged file is complete on disk before the game starts.
    std::ofstream(broken / "Prefabs/Dollar.prefab.json") << "{";
    const Result damaged = RunGame("--headless --levels 1 --assets " + broken.string());
    EXPECT_EQ(damaged.exitCode, 1) << damaged.output;
    EXPECT_NE(damaged.output.find("Prefabs/Dollar.prefab.json: (file): invalid JSON"), std::string::npos)
        << damaged.output;
    // An uncaught exception makes the C++ runtime print a line with "terminate". Its absence shows
    // that both runs ended through the game's own error handling and not through an abort.
    for (const Result* run : {&missing, &damaged})
        EXPECT_EQ(run->output.find("terminate"), std::string::npos) << run->output;
    std::filesystem::remove_all(noRegistry);
    std::filesystem::remove_all(broken);
}

// The screenshot of the title scene, read back from its PNG.
class HoneyvacScreenshotTest : public ::testing::Test {
protected:
    // These must match the --window value that the title scene test passes, since that test
    // compares the loaded picture with them. The play test uses a size of its own.
    static constexpr int Width = 180;
    static constexpr int Height = 320;
    struct Pixels {
        int width = 0, height = 0;
        // Memory from stbi_load has to go back through stbi_image_free, hence the custom deleter.
        // It also makes Pixels movable but not copyable, so the buffer has one owner.
        std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    };

    static Pixels Load(const std::filesystem::path& path) {
        Pixels p;
        int channels = 0;
        // The last argument asks for four channels, so a pixel takes 4 bytes whatever the PNG
        // itself holds; channels receives the file's own count and isn't used. If loading fails,
        // data stays null, which the tests assert before they read a pixel.
        p.data.reset(stbi_load(path.c_str(), &p.width, &p.height, &channels, 4));
        return p;
    }
    // Mean colour of a rectangle (x from the left, y from the top).
    static Engine::Color Average(const Pixels& p, int x0, int y0, int x1, int y1) {
        // x1 and y1 are exclusive, and nothing is clipped: the rectangle must lie inside the
        // picture and hold at least one pixel, because the sum is divided by its area. For example
        // 0, 2, 12, 40 averages 12 * 38 = 456 pixels. Alpha is skipped and returned as 1.
        float sum[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) sum[c] += p.data.get()[(y * p.width + x) * 4 + c] / 255.0f;
        const float n = static_cast<float>((x1 - x0) * (y1 - y0));
        return {sum[0] / n, sum[1] / n, sum[2] / n, 1.0f};
    }
    static int CountNear(const Pixels& p, Engine::Color c, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // A rectangle of one pixel turns Average into a read of that pixel scaled to 0..1.
                // The tolerance of 0.12 is about 30 of 255 steps and must hold in each channel, so
                // one channel that is off rules the pixel out.
                const Engine::Color q = Average(p, x, y, x + 1, y + 1);
                if (std::abs(q.r - c.r) < 0.12f && std::abs(q.g - c.g) < 0.12f && std::abs(q.b - c.b) < 0.12f)
                    ++count;
            }
        return count;
    }
};

TEST_F(HoneyvacScreenshotTest, TheTitleSceneShowsGroundCrateBarAndTitleOffscreen) {
    const std::filesystem::path shot = TempPath("honeyvac_title.png");
    // Without this, a picture from an earlier run could satisfy the checks even if this run wrote
    // none.
    std::filesystem::remove(shot);
    // Content without a build list shows the title scene.
    const Result run =
        RunGame("--screenshot " + shot.string() + " --frames 3 --window 180x320 --assets " + NoBuildList);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Pixels p = Load(shot);
    ASSERT_NE(p.data, nullptr) << "not a PNG: " << shot;
    ASSERT_EQ(p.width, Width);
    ASSERT_EQ(p.height, Height);

    // The bar covers the top 300/1920 of the screen; the title's white glyphs sit in its middle.
    const Engine::Color bar = Average(p, 0, 2, 12, 40);
    // At a height of 320 the bar is 320 * 300 / 1920 = 50 rows high, so rows 2 to 39 lie well
    // inside it. Columns 0 to 11 stay left of the area searched for the title, which starts at x
    // 30.
    EXPECT_NEAR(bar.b, TitleSceneColors::Bar.b, 0.05f);
    EXPECT_NEAR(bar.r, TitleSceneColors::Bar.r, 0.05f);
    const int title = CountNear(p, TitleSceneColors::Title, 30, 10, 150, 40);
    // The searched area has 120 * 30 = 3600 pixels. More than 100 title-coloured ones show that
    // text was drawn; fewer than 1800 show that it is made of glyphs and not a filled block.
    EXPECT_GT(title, 100);
    EXPECT_LT(title, 120 * 30 / 2);
    // Lit ground at the bottom, the crate in the middle.
    const Engine::Color ground = Average(p, 10, 280, 170, 310);
    // Lighting changes the exact shade, so the ground and the crate are judged by how their
    // channels relate. With green at 0.6, red must stay below 0.48; a crate with red at 0.75 needs
    // blue below 0.25.
    EXPECT_GT(ground.g, 0.5f);
    EXPECT_LT(ground.r, ground.g * 0.8f);
    const Engine::Color crate = Average(p, 80, 150, 100, 170);
    EXPECT_GT(crate.r, 0.7f);
    EXPECT_GT(crate.r, crate.b * 3.0f);
    EXPECT_GT(crate.g, 0.35f);
}

// Counts the pixels of a rectangle whose colour passes the test.
template <class Test>
int CountWhere(const unsigned char* rgba, int width, int x0, int y0, int x1, int y1, Test test) {
    // Works on raw RGBA bytes and hands the test red, green and blue scaled to 0..1, without
    // alpha. As in Average, x1 and y1 are exclusive and the rectangle must lie inside the picture.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // width is the row length of the whole picture, not of the rectangle. In a picture 270
            // wide, pixel (5, 2) starts at byte (2 * 270 + 5) * 4 = 2180.
            const unsigned char* q = rgba + (y * width + x) * 4;
            count += test(q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f) ? 1 : 0;
        }
    return count;
}

TEST_F(HoneyvacScreenshotTest, LevelOneDuringPlayShowsTheCharacterHoneyABeeAndTheCoinLabel) {
    // 7 s in: 3 s of splash, the bot's first tap, then about 3 s of play.
    const std::filesystem::path folder = TempPath("honeyvac_play_shot");
    // An empty folder holds no saved progress, so the game begins with level one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path shot = folder / "play.png";
    // 420 frames for 7 s means 60 frames per second; a different frame time would move the shot to
    // another moment. The prefix argument replaces the default one entirely, so it has to unset
    // the display variables again.
    const Result run = RunGame("--screenshot " + shot.string() + " --frames 420 --window 270x480 --prefs " +
                                   (folder / "prefs.json").string(),
                               "env -u DISPLAY -u WAYLAND_DISPLAY HONEY_DATA_DIR=" + folder.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Pixels p = Load(shot);
    ASSERT_NE(p.data, nullptr) << "not a PNG: " << shot;
    ASSERT_EQ(p.width, 270);
    const unsigned char* px = p.data.get();
    const int w = p.width, h = p.height;

    // The coin label in the top-left corner: a gold coin and the white balance on a dark box.
    const int coin = CountWhere(px, w, 0, 0, 130, 60,
                                [](float r, float g, float b) { return r > 0.85f && g > 0.65f && b < 0.3f; });
    const int digits = CountWhere(px, w, 0, 0, 130, 60,
                                  [](float r, float g, float b) { return r > 0.9f && g > 0.9f && b > 0.9f; });
    // The two tests can't count the same pixel: the coin needs blue below 0.3, the digits need it
    // above 0.9.
    EXPECT_GT(coin, 40) << "coin icon";
    EXPECT_GT(digits, 10) << "balance digits";
    // Honey: the amber pool and its particles.
    const int honey = CountWhere(px, w, 0, 0, w, h, [](float r, float g, float b) {
        return r > 0.75f && g > 0.45f && g < 0.75f && b < 0.3f;
    });
    EXPECT_GT(honey, 500) << "honey";
    // The character's skin-coloured body.
    const int body = CountWhere(px, w, 0, 0, w, h, [](float r, float g, float b) {
        return r > 0.85f && g > 0.7f && g < 0.9f && b > 0.5f && b < 0.8f;
    });
    // Blue between 0.5 and 0.8 separates the body from honey, which must stay below 0.3, and from
    // the white of the digits.
    EXPECT_GT(body, 300) << "character";
    // A bee: black stripes, the only black on the meadow.
    const int stripes = CountWhere(
        px, w, 0, 0, w, h, [](float r, float g, float b) { return r < 0.15f && g < 0.15f && b < 0.15f; });
    EXPECT_GT(stripes, 5) << "bee";
}

TEST(HoneyvacRunTest, BalanceFivePlaysTheFirstTwoLevelsFiveTimesEachAndPrintsTheirTable) {
    const std::filesystem::path folder = TempPath("honeyvac_balance");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path prefs = folder / "prefs.json";
    const Result run = RunGame("--balance 5 --levels 2 --prefs " + prefs.string(),
                               "env -u DISPLAY -u WAYLAND_DISPLAY HONEY_DATA_DIR=" + folder.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The folder was emptied before the run, so a file here could only have been written during
    // it, although --prefs named this path.
    EXPECT_FALSE(std::filesystem::exists(prefs)) << "the player's own prefs file is left alone";

    std::vector<std::string> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    size_t header = 0;
    while (header < lines.size() && lines[header] != BalanceTable::Header) ++header;
    // Makes the two rows and the closing line after the header safe to index. It fails as well
    // when no header was found, because header then equals the number of lines.
    ASSERT_LT(header + 3, lines.size()) << run.output;
    int attemptLines = 0;
    // Each attempt reports itself on a line starting with "level " before the table: 2 levels of 5
    // attempts give 10.
    for (size_t i = 0; i < header; ++i) attemptLines += lines[i].rfind("level ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(attemptLines, 10) << run.output;
    for (int row = 0; row < 2; ++row) {
        const std::string& line = lines[header + 1 + row];
        // The -1 values lie outside what the checks below accept, so a field that was never read
        // can't pass as a real 0.
        int level = 0, attempts = 0, rate = -1, coins = -1;
        // Holds the 15 characters that %15s may read, plus the terminator.
        char time[16] = {};
        float stings = -1.0f;
        // "    1         5      100%     42.7 s     20     0.4" (wider), or "-" as the time.
        const int fields = std::sscanf(line.c_str(), "%d %d %d%% %15s", &level, &attempts, &rate, time);
        ASSERT_EQ(fields, 4) << line;
        // Parsing goes on behind the time because its unit is optional. For "42.7 s     20
        // 0.4" the rest begins at " s", and the next line steps past the s to leave 20 and 0.4.
        // For "-" there is no unit to skip.
        const char* rest = std::strstr(line.c_str(), time) + std::strlen(time);
        if (std::string(time) != "-") rest = std::strstr(rest, "s") + 1;
        ASSERT_EQ(std::sscanf(rest, "%d %f", &coins, &stings), 2) << line;
        EXPECT_EQ(level, row + 1) << line;
        EXPECT_EQ(attempts, 5) << line;
        EXPECT_GE(rate, 0) << line;
        EXPECT_LE(rate, 100) << line;
        EXPECT_EQ(std::string(time) == "-", rate == 0)
            << "a time to win exactly when some attempt won: " << line;
        EXPECT_GE(coins, 0) << line;
        EXPECT_GE(stings, 0.0f) << line;
    }
    EXPECT_EQ(lines[header + 3].rfind("balance: done", 0), 0u) << "two rows and no more\n" << run.output;
}

TEST(HoneyvacRunTest, UnderXvfbItOpensTheWindowAndRunsTheGivenFrames) {
    // A machine without xvfb-run skips the test instead of failing it.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // This prefix replaces the default that unsets the display variables; xvfb-run sets DISPLAY to
    // its virtual server, and -a lets it choose a free server number.
    const Result run = RunGame("--frames 20", "xvfb-run -a");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The exit status alone proves little, since a run without a display also ends with 0. The
    // output must not say that the game fell back to headless.
    EXPECT_EQ(run.output.find("running headless"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace HoneyVac
