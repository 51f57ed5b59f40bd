// Bad content: each broken fixture fails to load as a whole with one clear
// error naming its file, JSON pointer and reason, and nothing is left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/AssetValidator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using namespace ContentTest;
using Engine::AssetKind;
using Engine::ContentErrors;

// Each row of the table pairs one broken asset with the error it must give, and the parameterised
// test loads the rows one at a time. The validator test goes over the same rows but checks a whole
// folder in one call, so a new row is covered by both. Tests on the same fixture class look at
// scene loading, escaped error text and the build list. The two nesting tests stand apart: they
// generate their files in a temporary folder and open and close the global database themselves.
struct BrokenCase {
    const char* load;  // asset path loaded
    AssetKind kind;
    // Can differ from the loaded asset: loading LoopA reports the error in LoopB, the file whose
    // reference closes the loop.
    const char* errorFile;  // file the error names
    // Compared in full. It is a std::string because some pointers are built with Repeat() and one
    // contains a null character.
    std::string pointer;
    // Searched for inside the actual reason. As a C string it ends at the first null character, so
    // the control-character row gives only the text before it.
    const char* reason;  // part of the reason
};

// Builds long JSON pointers and bracket runs: Repeat("/0", 2) gives "/0/0", and a count of zero
// gives an empty string.
std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// Pointers follow the JSON Pointer rules, where ~1 stands for a slash inside a key, so
// "#nobody~1Counter" is the key "#nobody/Counter". In the TooDeep row the root is level 1, so 64
// steps down is level 65, the first one over the limit. HugeNumber is too big for a double and
// already fails in the parser, while 1e39 in FarOff parses but doesn't fit a 32-bit float. The
// control-character pointer gives its length, 10, so that the null at its end is kept.
const BrokenCase kCases[] = {
    {"Prefabs/UnknownType", AssetKind::Template, "Prefabs/UnknownType.prefab.json", "/components/1/type",
     "unknown type 'Nope'"},
    {"Prefabs/UnknownField", AssetKind::Template, "Prefabs/UnknownField.prefab.json", "/components/0/cnt",
     "unknown field 'cnt' on Counter"},
    {"Prefabs/UnknownKey", AssetKind::Template, "Prefabs/UnknownKey.prefab.json", "/colour",
     "unknown key 'colour'"},
    {"Prefabs/WrongValueType", AssetKind::Template, "Prefabs/WrongValueType.prefab.json",
     "/components/0/speed", "wrong value type: expected a number, got a string"},
    {"Prefabs/NotAnInteger", AssetKind::Template, "Prefabs/NotAnInteger.prefab.json",
     "/components/0/stage/bees", "expected an integer, got a number"},
    {"Prefabs/BadEnum", AssetKind::Template, "Prefabs/BadEnum.prefab.json", "/components/0/flavour",
     "'Purple' is not a member of Flavour (Clover, Acacia, Heather)"},
    {"Prefabs/BadEnumKey", AssetKind::Template, "Prefabs/BadEnumKey.prefab.json", "/components/0/stock/Lemon",
     "'Lemon' is not a member of Flavour"},
    {"Prefabs/MissingId", AssetKind::Template, "Prefabs/MissingId.prefab.json", "/components/0/target",
     "reference to a missing local id '#nobody'"},
    {"Prefabs/MissingAsset", AssetKind::Template, "Prefabs/MissingAsset.prefab.json", "/components/0/spawn",
     "reference to a missing asset 'Prefabs/Ghost'"},
    {"Prefabs/WrongComponent", AssetKind::Template, "Prefabs/WrongComponent.prefab.json",
     "/components/1/counter", "wrong component type: Pickup is not a Counter"},
    {"Prefabs/NoSuchComponent", AssetKind::Template, "Prefabs/NoSuchComponent.prefab.json",
     "/components/0/counter", "the object has no Counter component"},
    {"Prefabs/WrongAssetType", AssetKind::Template, "Prefabs/WrongAssetType.prefab.json",
     "/components/0/settings", "wrong asset type: 'Resources/Palette' is a Palette, expected a Settings"},
    {"Prefabs/NotAComponent", AssetKind::Template, "Prefabs/NotAComponent.prefab.json", "/components/0/type",
     "'Settings' is not a component type"},
    {"Prefabs/DuplicateId", AssetKind::Template, "Prefabs/DuplicateId.prefab.json", "/children/1/id",
     "duplicate id 'a'"},
    {"Prefabs/ContainsItself", AssetKind::Template, "Prefabs/ContainsItself.prefab.json",
     "/children/0/prefab",
     "a template that contains itself: Prefabs/ContainsItself -> Prefabs/ContainsItself"},
    {"Prefabs/LoopA", AssetKind::Template, "Prefabs/LoopB.prefab.json", "/children/0/prefab",
     "contains itself: Prefabs/LoopA -> Prefabs/LoopB -> Prefabs/LoopA"},
    {"Prefabs/MissingNested", AssetKind::Template, "Prefabs/MissingNested.prefab.json", "/children/0/prefab",
     "reference to a missing template 'Prefabs/Nope'"},
    {"Prefabs/BrokenNested", AssetKind::Template, "Prefabs/BrokenNested.prefab.json", "/children/0/prefab",
     "the nested template 'Prefabs/UnknownField' failed to load"},
    {"Prefabs/BadOverride", AssetKind::Template, "Prefabs/BadOverride.prefab.json",
     "/children/0/overrides/#nobody~1Counter", "reference to a missing local id '#nobody'"},
    {"Prefabs/BadMethod", AssetKind::Template, "Prefabs/BadMethod.prefab.json",
     "/components/1/onFire/0/method", "Counter has no registered method 'Explode'"},
    {"Prefabs/MissingArgument", AssetKind::Template, "Prefabs/MissingArgument.prefab.json",
     "/components/1/onFire/0", "method AddAmount takes integer and this event list passes no argument"},
    {"Prefabs/InvalidJson", AssetKind::Template, "Prefabs/InvalidJson.prefab.json", "",
     "invalid JSON at line 2, column 15"},
    {"Prefabs/HugeNumber", AssetKind::Template, "Prefabs/HugeNumber.prefab.json", "",
     "invalid JSON at line 2, column 51: number overflow parsing '1e999'"},
    {"Prefabs/FarOff", AssetKind::Template, "Prefabs/FarOff.prefab.json", "/position/1",
     "the number 1e+39 is out of range (32-bit float)"},
    {"Prefabs/TooDeep", AssetKind::Template, "Prefabs/TooDeep.prefab.json", Repeat("/children/0", 64),
     "objects nested deeper than 64 levels"},
    {"Prefabs/TowerOnTower", AssetKind::Template, "Prefabs/TowerOnTower.prefab.json",
     Repeat("/children/0", 25) + "/prefab",
     "nesting 'Prefabs/Tower' here puts objects deeper than 64 levels"},
    {"Prefabs/ControlCharacters", AssetKind::Template, "Prefabs/ControlCharacters.prefab.json",
     std::string("/tag\nline\0", 10), "unknown key 'tag\nline"},
    {"Prefabs/BadLayer", AssetKind::Template, "Prefabs/BadLayer.prefab.json", "/layer",
     "layer 32 is out of range (0 to 31)"},
    {"Prefabs/Outside", AssetKind::Template, "Prefabs/Outside.prefab.json", "/components/0/spawn",
     "'..' is not allowed"},
    {"Prefabs/Absolute", AssetKind::Template, "Prefabs/Absolute.prefab.json", "/children/0/prefab",
     "absolute paths are not allowed"},
    {"Resources/NotAnAssetType", AssetKind::Configuration, "Resources/NotAnAssetType.asset.json", "/type",
     "'Counter' is not a creatable configuration-asset type"},
    {"Resources/ScenePointer", AssetKind::Configuration, "Resources/ScenePointer.asset.json", "/nextScene",
     "reference to a missing scene 'Scenes/Nowhere'"},
    {"Resources/HugeCapacity", AssetKind::Configuration, "Resources/HugeCapacity.asset.json", "/capacity",
     "the value 2000000000 is outside the range of capacity (1 to 100000)"},
    {"Resources/NegativeCapacity", AssetKind::Configuration, "Resources/NegativeCapacity.asset.json",
     "/capacity", "the value -5 is outside the range of capacity (1 to 100000)"},
    {"Resources/NegativeBees", AssetKind::Configuration, "Resources/NegativeBees.asset.json",
     "/stages/1/bees", "the value -3 is outside the range of bees (0 to 1000)"},
    {"Prefabs/FarAway", AssetKind::Template, "Prefabs/FarAway.prefab.json", "/children/0/position",
     "is outside the range of position (-1000000 to 1000000)"},
    {"Prefabs/MissingRequired", AssetKind::Template, "Prefabs/MissingRequired.prefab.json", "/components/1",
     "required field \"target\" is missing"},
    {"Prefabs/NullRequired", AssetKind::Template, "Prefabs/NullRequired.prefab.json",
     "/children/0/components/0", "required field \"target\" is missing"},
    {"Scenes/Bad", AssetKind::Scene, "Scenes/Bad.scene.json", "/objects/1/components/0/count",
     "expected an integer, got a string"},
};

// The TEST_F cases below use this class without a parameter, so SetUp() and TearDown() must not
// call GetParam().
class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Engine::AssetDatabase::Global().Open(FixturePath("broken"));
    }
    void TearDown() override { Engine::AssetDatabase::Global().Close(); }
    Engine::Runtime runtime;
};

TEST_P(BrokenContentTest, FailsWholeWithOneClearError) {
    const BrokenCase& c = GetParam();
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    // Counts live objects other than loaded assets. A broken file may pull in valid assets that
    // stay cached; each raises both numbers by one, so the difference moves only when something
    // else is left over.
    auto liveNotAssets = [&] {
        return Engine::Object::LiveCount() - static_cast<size_t>(assets.loadedCount());
    };
    size_t liveBefore = liveNotAssets();
    ContentErrors errors;
    // Scenes have their own load call; the other kinds share LoadAsset.
    bool loaded = c.kind == AssetKind::Scene ? assets.LoadScene(c.load, errors) != nullptr
                                             : assets.LoadAsset(c.load, c.kind, errors) != nullptr;
    EXPECT_FALSE(loaded);
    int inFile = 0;
    bool found = false;
    for (const auto& e : errors) {
        // A failure can bring errors from other files too: BrokenNested fails because the template
        // it nests is broken. Only errors in the expected file count here.
        if (e.file != c.errorFile) continue;
        ++inFile;
        // The pointer must match exactly, the reason only in part. Earlier matches are kept, so
        // the order of the errors doesn't matter.
        found = found || (e.pointer == c.pointer && e.reason.find(c.reason) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << c.errorFile << ": " << c.pointer << ": " << c.reason << "\ngot:\n"
                       << Engine::JoinErrors(errors);
    // One mistake must give one message; a second error in the same file would mean that the first
    // one caused follow-up errors.
    EXPECT_EQ(inFile, 1) << Engine::JoinErrors(errors);
    EXPECT_EQ(liveNotAssets(),
              liveBefore);  // nothing half-built survives (valid assets it named stay cached)
    ContentErrors again;
    EXPECT_EQ(assets.LoadAsset(c.load, c.kind, again), nullptr);  // the failure is cached, not retried
}

// GoogleTest allows only letters, digits and underscores here, so the folder is cut off:
// "Prefabs/BadEnum" becomes "BadEnum". Names must be unique, so two rows can't share a file name,
// even in different folders.
INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenContentTest, ::testing::ValuesIn(kCases), [](const auto& param) {
    std::string name = param.param.load;
    return name.substr(name.find('/') + 1);
});

TEST(NestedTemplateChainTest, AChainOfTemplateFilesTooLongToLoadIsAnErrorNotADeepRecursion) {
    RegisterTestTypes();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "honey_template_chain";
    // The folder name is fixed and the folder isn't deleted at the end, so files from an earlier
    // run are cleared first.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Prefabs");
    // Far more than the 64 files allowed, so the load has to stop long before the end of the
    // chain.
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i) {
        // The stream closes at the end of each pass, so every file is complete on disk before
        // Open() reads the folder.
        std::ofstream file(root / "Prefabs" / ("Chain" + std::to_string(i) + ".prefab.json"));
        file << R"({ "name": "Link")";
        // The last file, Chain299, gets no child. The chain ends there and doesn't point to a
        // missing template, which would be a different error.
        if (i + 1 < kFiles) file << R"(, "children": [{ "prefab": "Prefabs/Chain)" << i + 1 << R"(" }])";
        file << " }";
    }
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    ASSERT_TRUE(assets.Open(root.string()));
    ContentErrors errors;
    EXPECT_EQ(assets.LoadAsset("Prefabs/Chain0", AssetKind::Template, errors), nullptr);
    EXPECT_THAT(Engine::JoinErrors(errors),
                ::testing::HasSubstr("templates nested more than 64 files deep, from Prefabs/Chain0"));
    ContentErrors shortChain;
    // Chain280 to Chain299 are 20 files, well under the limit. Loading them after the failure also
    // shows that the error for Chain0 doesn't spoil the later links.
    EXPECT_NE(
        assets.LoadAsset("Prefabs/Chain" + std::to_string(kFiles - 20), AssetKind::Template, shortChain),
        nullptr)
        << Engine::JoinErrors(shortChain);
    assets.Close();
}

TEST(JsonNestingTest, ValuesNestedDeeperThanTheLimitAreAnErrorWithTheirPointerNotADeepRecursion) {
    RegisterTestTypes();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "honey_json_nesting";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Prefabs");
    // The document is level 1 and "zzz" level 2: arrays fill the levels up to the one asked for.
    auto write = [&](const char* name, int levels) {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // write() returns.
        std::ofstream(root / "Prefabs" / (std::string(name) + ".prefab.json"))
            << R"({ "zzz": )" << Repeat("[", levels - 1) << Repeat("]", levels - 1) << R"(, "name": "X" })";
    };
    // The key isn't known to templates, so a file at the limit still fails, but with the
    // unknown-key error. That shows its nesting was accepted.
    write("AtTheLimit", 256);
    write("OneTooDeep", 257);
    // Deep enough that code calling itself once per level would risk running out of stack.
    write("FarTooDeep", 200000);
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    ASSERT_TRUE(assets.Open(root.string()));
    struct Case {
        const char* load;
        std::string pointer;
        const char* reason;
    };
    // "/zzz" is level 2 and each "/0" goes one deeper, so 255 of them reach level 257, the first
    // one not allowed. Both files that are too deep give this same pointer, because the error
    // names the first level over the limit and not the deepest.
    const std::string tooDeepAt = "/zzz" + Repeat("/0", 255);
    for (const Case& c : {Case{"Prefabs/AtTheLimit", "/zzz", "unknown key 'zzz'"},
                          Case{"Prefabs/OneTooDeep", tooDeepAt, "nested deeper than 256 levels"},
                          Case{"Prefabs/FarTooDeep", tooDeepAt, "nested deeper than 256 levels"}}) {
        ContentErrors errors;
        EXPECT_EQ(assets.LoadAsset(c.load, AssetKind::Template, errors), nullptr) << c.load;
        // A file that is too deep gives the depth error alone, without a second one for its
        // unknown key.
        ASSERT_EQ(errors.size(), 1u) << Engine::JoinErrors(errors);
        EXPECT_EQ(errors[0].pointer, c.pointer) << c.load;
        EXPECT_THAT(errors[0].reason, ::testing::HasSubstr(c.reason)) << c.load;
    }
    assets.Close();
}

TEST_F(BrokenContentTest, ABrokenSceneLoadsNothingAndTheGameGoesOn) {
    // The sink is in place before the load starts, so it catches the error logged while the frames
    // run.
    Engine::CaptureLogSink log;
    int scenesBefore = Engine::SceneManager::sceneCount();
    // Starts as true so that the handler has to run and set it to false; a handler that was never
    // called would fail the test.
    bool succeeded = true;
    Engine::SceneManager::LoadSceneAsync("Scenes/Bad", Engine::LoadSceneMode::Additive)
        ->AddCompletedHandler([&](Engine::AsyncOperation& op) { succeeded = op.succeeded(); });
    runtime.StepFrames(2);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(Engine::SceneManager::sceneCount(), scenesBefore);
    // No object of that name may exist after the failed load: a scene with one bad object is
    // refused whole and not loaded in part.
    EXPECT_EQ(Engine::GameObject::Find("Fine"), nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Scenes/Bad.scene.json: /objects/1/components/0/count"));
}

TEST_F(BrokenContentTest, ControlCharactersFromTheContentAreEscapedInTheErrorLine) {
    ContentErrors errors;
    EXPECT_EQ(
        Engine::AssetDatabase::Global().LoadAsset("Prefabs/ControlCharacters", AssetKind::Template, errors),
        nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // The pointer and reason fields keep the raw characters, as the table row expects, and
    // ToString() escapes them. The doubled backslashes here stand for a visible backslash in the
    // output, so the error stays on one line.
    EXPECT_THAT(
        errors[0].ToString(),
        ::testing::StartsWith("Prefabs/ControlCharacters.prefab.json: /tag\\nline\\u0000: unknown key "
                              "'tag\\nline\\u0000' on a scene object"));
}

TEST_F(BrokenContentTest, BuildListKeepsTheScenesThatExist) {
    ContentErrors errors;
    // SetUp() already opened another folder, and this call replaces it. Open() returns false for
    // the bad entry, yet the database is usable and keeps the one scene that exists.
    EXPECT_FALSE(Engine::AssetDatabase::Global().Open(FixturePath("broken-build"), &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "build.json: /scenes/1: reference to a missing scene 'Scenes/Missing'");
    EXPECT_EQ(Engine::SceneManager::sceneCountInBuildSettings(), 1);
}

TEST_F(BrokenContentTest, ValidatorReportsEveryBrokenFileAtOnce) {
    // Takes a folder and collects the errors of all its files, where the tests above load one
    // asset at a time.
    ContentErrors errors = Engine::AssetValidator::Validate(FixturePath("broken"));
    for (const BrokenCase& c : kCases) {
        bool named = false;
        // Only the file is compared here; the pointer and reason of each row are checked by the
        // parameterised test.
        for (const auto& e : errors) named = named || e.file == c.errorFile;
        EXPECT_TRUE(named) << c.errorFile;
    }
    const char* clean[] = {"Prefabs/Good.prefab.json", "Resources/Palette.asset.json",
                           "Prefabs/Tower.prefab.json",
                           "Prefabs/TowerOnTowerFits.prefab.json"};  // 64 levels with its nested Tower
    // The opposite check: files without a mistake must not be named, even though they lie in the
    // same folder as broken ones.
    for (const auto& e : errors)
        for (const char* file : clean) EXPECT_NE(e.file, file);
    EXPECT_TRUE(Engine::AssetValidator::Validate(FixturePath("valid")).empty());
}

}  // namespace
