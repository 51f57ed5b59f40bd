#pragma once
// One registration call for every type that content may name: the engine's, the framework's, the
// game's and the SDK wrappers'. The game and the asset validator call it once before loading content.
//
//   HoneyVac::RegisterAllContentTypes();
//   Engine::AssetDatabase::Global().Open("assets");

namespace HoneyVac {

/// Registers every layer's content types with Engine::TypeRegistry::Global(); calling it again is harmless.
void RegisterAllContentTypes();

}  // namespace HoneyVac
