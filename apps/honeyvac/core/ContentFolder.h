#pragma once
// Where the game's content (build.json, scenes, templates) lives when no --assets names it.
//
//   std::string assets = HoneyVac::DefaultContentFolder();   // "" when none is found
//
// In order: $HONEY_ASSETS_DIR; the installed layout beside the executable (bin/honeyvac ->
// share/honeyvac/assets); the source tree's assets/, but only for an executable that still lives in
// the build folder it was built in. A copied or installed game never reads the source tree.
#include <string>

namespace HoneyVac {

/// The environment variable that names the content folder.
inline constexpr const char* ContentFolderVariable = "HONEY_ASSETS_DIR";

/// The content folder found by the rules above, or "" when none applies.
std::string DefaultContentFolder();

/// Where the lookup expects the installed content, relative to the executable's folder.
std::string InstalledContentFolderRelativeToExecutable();

}  // namespace HoneyVac
