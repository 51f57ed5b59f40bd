/*
 * Checks asset paths purely as text and ties each asset kind to its file suffix and readable name.
 * The check rejects bad first characters and separators before it walks the segments, and it fills
 * reason only when it returns false. Nothing here touches the disk, so a path that passes may
 * still name no file.
 */
#include "engine/content/AssetPath.h"

namespace Engine {

bool AssetPath::IsSafe(std::string_view path, std::string& reason) {
    if (path.empty()) {
        reason = "the path is empty";
        return false;
    }
    if (path.front() == '/' || path.front() == '~') {
        reason = "absolute paths are not allowed";
        return false;
    }
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        reason = "use '/' separated paths below the assets root (no '\\' or ':')";
        return false;
    }
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "Prefabs/" (size 8)
    // start becomes 8 after the first segment, and the empty segment there is rejected.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment == "..") {
            reason = "'..' is not allowed: paths stay inside the assets root";
            return false;
        }
        if (segment.empty() || segment == ".") {
            reason = "empty or '.' path segments are not allowed";
            return false;
        }
        start = end + 1;
    }
    return true;
}

const char* AssetPath::Suffix(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return ".prefab.json";
        case AssetKind::Scene:
            return ".scene.json";
        case AssetKind::Configuration:
            return ".asset.json";
    }
    return "";
}

const char* AssetPath::KindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
            return "object template";
        case AssetKind::Scene:
            return "scene";
        case AssetKind::Configuration:
            return "configuration asset";
    }
    return "";
}

std::string AssetPath::StripSuffix(std::string_view path, AssetKind kind) {
    std::string_view suffix = Suffix(kind);
    // The path must be strictly longer, so one that is nothing but the suffix comes back whole
    // instead of empty.
    if (path.size() > suffix.size() && path.substr(path.size() - suffix.size()) == suffix)
        path.remove_suffix(suffix.size());
    return std::string(path);
}

}  // namespace Engine
