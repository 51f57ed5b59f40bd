// Replays every input kept in tests/fuzz/regressions/<target>/ through the harness of its fuzz target.
// Each once crashed, hung or broke a harness promise; the harness aborts (failing this test) if one
// still does. Fixes also have a focused test next to the code they changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/harness/ContentHarness.h"
#include "tests/fuzz/harness/FuzzFiles.h"
#include "tests/fuzz/harness/PrefsHarness.h"
#include "tests/fuzz/harness/PrefsOpsHarness.h"

namespace fs = std::filesystem;

namespace {

struct Target {
    const char* name;
    void (*run)(std::string_view bytes);
};

const Target kTargets[] = {
    {"fuzz_content_template",
     [](std::string_view b) { Tests::ContentHarness::Run(Engine::AssetKind::Template, b); }},
    {"fuzz_content_scene",
     [](std::string_view b) { Tests::ContentHarness::Run(Engine::AssetKind::Scene, b); }},
    {"fuzz_content_asset",
     [](std::string_view b) { Tests::ContentHarness::Run(Engine::AssetKind::Configuration, b); }},
    {"fuzz_prefs_file", [](std::string_view b) { Tests::PrefsHarness::Run(b); }},
    {"fuzz_prefs_ops", &Tests::PrefsOpsHarness::Run},
};

class RegressionReplay : public ::testing::TestWithParam<Target> {};

TEST_P(RegressionReplay, EveryKeptInputRunsCleanly) {
    const fs::path folder = fs::path(HONEY_SOURCE_DIR) / "tests/fuzz/regressions" / GetParam().name;
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    if (files.empty()) GTEST_SKIP() << "no inputs kept in " << folder;
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        GetParam().run(Tests::FuzzFiles::Read(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, RegressionReplay, ::testing::ValuesIn(kTargets),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
