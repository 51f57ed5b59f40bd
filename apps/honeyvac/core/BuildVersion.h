#pragma once
// The game's version, written at build time from the repository's newest "vX.Y.Z" tag and commit
// (cmake/BuildVersion.cmake): "0.1.0+g1a2b3c4", "1.0.0", "1.0.0+3.g1a2b3c4.dirty".

namespace HoneyVac {

/// The version this executable was built from.
const char* BuildVersion();

}  // namespace HoneyVac
