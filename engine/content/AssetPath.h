#pragma once
// Asset paths as content writes them: relative to the assets root, '/'
// separated, without "..", "." or empty segments, never absolute. Nothing a
// content file names can reach outside the assets root.
//
//   std::string reason;
//   if (!Engine::AssetPath::IsSafe("../secrets", reason)) ...   // reason: "'..' is not allowed"
#include <string>
#include <string_view>

namespace Engine {

enum class AssetKind { Template, Scene, Configuration };

class AssetPath {
public:
    /// Whether path is a safe relative asset path; otherwise reason says why.
    static bool IsSafe(std::string_view path, std::string& reason);
    /// The file suffix of a kind: ".prefab.json", ".scene.json" or ".asset.json".
    static const char* Suffix(AssetKind kind);
    /// Readable name of a kind: "object template", "scene", "configuration asset".
    static const char* KindName(AssetKind kind);
    /// path without the kind's suffix, if it has it.
    static std::string StripSuffix(std::string_view path, AssetKind kind);
};

}  // namespace Engine
