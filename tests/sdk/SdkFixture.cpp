/*
 * Runs the SDK start-up chain headless inside a temporary folder named after the test, and reads
 * the analytics file back for the checks. SetUp points the environment at that folder, registers
 * the types and opens the fixture assets before Restart makes the runtime; Start then installs the
 * hook and runs the first frame. The readers see just what has been written so far, so a test
 * steps or shuts down first. TearDown ends the runtime while the assets and the folder still
 * exist.
 */
#include "SdkFixture.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "sdk/MarrowbeamSDKWrapper.h"
#include "sdk/SdkTypes.h"

namespace HoneyTest {

namespace {

// Expects one JSON document per line. A file that does not exist gives an empty list, and a line
// that does not parse throws.
std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace

void SdkFixture::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() / (std::string("honey-sdk-") + test->name());
    // Clears what an interrupted earlier run of the same test may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(ConfigFolder());
    setenv("HONEY_DATA_DIR", DataFolder().c_str(), 1);
    setenv("HONEY_CONFIG_DIR", ConfigFolder().c_str(), 1);
    unsetenv("HONEY_ATTRIBUTION_DEV_KEY");
    unsetenv("HONEY_ATTRIBUTION_APP_ID");
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Brisklet::SDK::RegisterSdkTypes(Engine::TypeRegistry::Global());
    // A failed open leaves SetUp here, before a runtime is made.
    ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) + "/tests/sdk/fixtures"));
    Restart();
}

void SdkFixture::Restart() {
    // The old runtime must be gone before the application state is reset. Assigning the new one
    // directly would construct it while the old one is still alive.
    runtime.reset();
    Engine::Application::ResetForTests();
    runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeSettings{.frameTime = 0.02f});
}

void SdkFixture::TearDown() {
    runtime.reset();
    Engine::AssetDatabase::Global().Close();
    Engine::Application::ResetForTests();
    std::filesystem::remove_all(folder);
}

void SdkFixture::Start() {
    // Restart leaves no start-up hooks behind, so the hook is installed on each call, and before
    // the runtime starts.
    Brisklet::SDK::Marrowbeam::MarrowbeamSDKWrapper::InstallStartupHook();
    runtime->Start();
    runtime->Step();
}

std::vector<std::string> SdkFixture::Progression() const {
    std::vector<std::string> out;
    for (const nlohmann::json& line : AnalyticsLines(DataFolder() / "analytics.jsonl"))
        if (line["event"] == "progression")
            out.push_back(line["status"].get<std::string>() + " " + line["progression"].get<std::string>());
    return out;
}

int SdkFixture::SessionStarts() const {
    int count = 0;
    for (const nlohmann::json& line : AnalyticsLines(DataFolder() / "analytics.jsonl"))
        count += line["event"] == "session_start";
    return count;
}

void SdkFixture::WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file when
    // the next line of the test runs. An existing file is replaced.
    std::ofstream(path) << text;
}

}  // namespace HoneyTest
