// Where the game's log lines go: a release build's information lines only into honeyvac.log in the
// data folder, its warnings and errors on standard error too; a development build, or a release build
// that cannot write the file, keeps every line on standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/honeyvac/core/LogRouting.h"
#include "engine/core/Log.h"

namespace HoneyVac {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test process: CTest runs the fixture's tests side by side.
        folder = std::filesystem::temp_directory_path() /
                 ("honeyvac_log_routing_" + std::to_string(::getpid())) / "data";
        std::filesystem::remove_all(folder.parent_path());
    }
    void TearDown() override { std::filesystem::remove_all(folder.parent_path()); }

    /// What standard error showed while the game wrote a coin line and a warning under this routing.
    std::string Play(bool developmentBuild, const std::string& dataFolder) {
        ::testing::internal::CaptureStderr();
        {
            const LogRouting log(developmentBuild, dataFolder);
            path = log.FilePath();
            Engine::Log::Info("Comes from dollar added");
            Engine::Log::Warning("PrefabLevelLoader (base): Already loading a level! Ignoring load request.");
        }
        Engine::Log::Info("after the run");
        return ::testing::internal::GetCapturedStderr();
    }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(LogRoutingTest, AReleaseBuildWritesInformationToTheDataFolderAndKeepsWarningsOnStandardError) {
    const std::string err = Play(false, folder.string());
    EXPECT_EQ(path, (folder / "honeyvac.log").string()) << "the missing data folder is made";
    const std::string file = ReadFile(path);
    EXPECT_NE(file.find("[Information] Comes from dollar added"), std::string::npos) << file;
    EXPECT_NE(file.find("[Warning] PrefabLevelLoader (base)"), std::string::npos) << file;
    EXPECT_EQ(err.find("Comes from dollar added"), std::string::npos) << err;
    EXPECT_NE(err.find("warning: PrefabLevelLoader (base)"), std::string::npos) << err;
    EXPECT_NE(err.find("after the run"), std::string::npos) << "the console prints everything again\n" << err;
    EXPECT_EQ(file.find("after the run"), std::string::npos) << file;

    Play(false, folder.string());
    const std::string again = ReadFile(path);
    EXPECT_EQ(again.find("Comes from dollar added"), again.rfind("Comes from dollar added"))
        << "each run starts the file afresh\n"
        << again;
}

TEST_F(LogRoutingTest, ADevelopmentBuildOrAnUnwritableFolderKeepsEveryLineOnStandardError) {
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder.parent_path() / "file") << "not a folder";
    struct Case {
        const char* what;
        bool developmentBuild;
        std::string dataFolder;
    };
    for (const Case& c : {Case{"development", true, folder.string()},
                          Case{"unwritable", false, (folder.parent_path() / "file").string()}}) {
        const std::string err = Play(c.developmentBuild, c.dataFolder);
        EXPECT_TRUE(path.empty()) << c.what;
        EXPECT_NE(err.find("Comes from dollar added"), std::string::npos) << c.what << "\n" << err;
        EXPECT_NE(err.find("warning: PrefabLevelLoader (base)"), std::string::npos) << c.what << "\n" << err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "a development build makes no data folder";
}

}  // namespace
}  // namespace HoneyVac
