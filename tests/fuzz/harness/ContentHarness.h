#pragma once
// Feeds one input to the content loader as one asset file, the way the game
// reads it: the fuzz targets and the regression replay test share it.
//
//   Tests::ContentHarness::Run(Engine::AssetKind::Template, bytes);   // aborts on a broken promise
//
// The input becomes a file in a private copy of the valid content fixtures,
// so it can name their types, templates, configuration assets and scenes.
// What loads is also built (a template instantiated, a scene opened) and torn
// down. A load that fails must report at least one error, each naming a file
// that is there, a JSON pointer or none, and a reason; no object may outlive
// its input. Anything else aborts, so the fuzzer records it as a crash. With
// HONEY_FUZZ_SHOW_ERRORS set, the errors of each failed load are printed (to
// see what an input is told).
#include <string_view>

#include "engine/content/AssetPath.h"

namespace Tests {

class ContentHarness {
public:
    /// Loads bytes as an asset of kind (and builds it when it loads); true when it loaded.
    static bool Run(Engine::AssetKind kind, std::string_view bytes);
};

}  // namespace Tests
