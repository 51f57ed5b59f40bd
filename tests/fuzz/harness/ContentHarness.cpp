#include "tests/fuzz/harness/ContentHarness.h"

#include <cstdio>
#include <cstdlib>

#include "engine/content/AssetDatabase.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/TestTypes.h"
#include "tests/fuzz/harness/FuzzFiles.h"

namespace Tests {

namespace fs = std::filesystem;
using Engine::AssetKind;

namespace {

// One headless runtime and one copy of the valid fixtures for the whole process (never destroyed: the
// runtime must not outlive the engine's own statics at exit).
struct Workspace {
    Engine::Runtime runtime{{.frameTime = 0.02f}};
    fs::path root = FuzzFiles::Scratch() / "assets";

    Workspace() {
        Engine::Log::SetConsoleEnabled(false);
        ContentTest::RegisterTestTypes();
        fs::copy(HONEY_SOURCE_DIR "/tests/engine/content/fixtures/valid", root, fs::copy_options::recursive);
        fs::create_directories(root / "Fuzz");
    }
};

const char* InputFile(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "Fuzz/Input.prefab.json";
        case AssetKind::Scene:
            return "Scenes/Input.scene.json";
        case AssetKind::Configuration:
            return "Resources/Input.asset.json";
    }
    return "";
}

// Each error names a content file that is there, a JSON pointer (or none, for the whole file) and a reason.
void CheckReported(const fs::path& root, const Engine::ContentErrors& errors) {
    static const bool show = std::getenv("HONEY_FUZZ_SHOW_ERRORS") != nullptr;
    if (show) std::fprintf(stderr, "%s\n", Engine::JoinErrors(errors).c_str());
    if (errors.empty()) FuzzFiles::Fail("a load failed without an error");
    for (const Engine::ContentError& error : errors) {
        if (error.file.empty() || !fs::is_regular_file(root / error.file))
            FuzzFiles::Fail("an error naming no content file: " + error.ToString());
        if (!error.pointer.empty() && error.pointer[0] != '/')
            FuzzFiles::Fail("an error with a malformed pointer: " + error.ToString());
        if (error.reason.empty()) FuzzFiles::Fail("an error without a reason: " + error.ToString());
    }
}

// Builds what loaded and runs two frames so that Awake, Start and Update see it. Every scene is closed
// afterwards: nothing of one input meets the next, and no object is left for the exit-time statics.
void Build(Workspace& workspace, AssetKind kind, Engine::Object* asset, const std::string& assetPath) {
    if (kind == AssetKind::Template) {
        Engine::GameObject* root = Engine::Instantiate(*static_cast<Engine::Prefab*>(asset));
        workspace.runtime.Step();
        Engine::Object::Destroy(root);
    } else if (kind == AssetKind::Scene) {
        if (!Engine::SceneManager::LoadScene(assetPath))
            FuzzFiles::Fail("a loaded scene could not be opened");
        workspace.runtime.Step();
    }
    workspace.runtime.Step();
    Engine::SceneManager::CloseAll();
}

}  // namespace

bool ContentHarness::Run(AssetKind kind, std::string_view bytes) {
    static Workspace& workspace = *new Workspace;
    const size_t liveBefore = Engine::Object::LiveCount();
    const std::string file = InputFile(kind), assetPath = Engine::AssetPath::StripSuffix(file, kind);
    FuzzFiles::Write(workspace.root / file, bytes);
    Engine::AssetDatabase& assets = Engine::AssetDatabase::Global();
    if (!assets.Open(workspace.root.string())) FuzzFiles::Fail("the fixture folder did not open");
    Engine::ContentErrors errors;
    Engine::Object* asset = nullptr;
    bool loaded = kind == AssetKind::Scene ? assets.LoadScene(assetPath, errors) != nullptr
                                           : (asset = assets.LoadAsset(assetPath, kind, errors)) != nullptr;
    if (loaded) {
        Build(workspace, kind, asset, assetPath);
    } else {
        CheckReported(workspace.root, errors);
    }
    assets.Close();
    if (Engine::Object::LiveCount() != liveBefore)
        FuzzFiles::Fail(std::to_string(Engine::Object::LiveCount() - liveBefore) +
                        " objects outlived their input");
    return loaded;
}

}  // namespace Tests
