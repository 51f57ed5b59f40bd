/*
 * Builds each path afresh from environment variables, treating an unset variable and an empty one
 * alike, so that either falls through to the next choice.
 */
#include "engine/core/UserFolders.h"

#include <cstdlib>

#include "engine/core/Application.h"

namespace Engine {

namespace {

std::string Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

std::string Folder(std::string_view overrideName, const char* xdg, const char* homeRelative) {
    // An override is returned as it stands, without the product name that the other choices
    // append.
    if (std::string chosen = UserFolders::Override(overrideName); !chosen.empty()) return chosen;
    const std::string& product = Application::productName();
    if (std::string base = Environment(xdg); !base.empty()) return base + "/" + product;
    const std::string home = Environment("HOME");
    // Without HOME the path becomes relative to the working directory, such as ./.config/HoneyVac.
    return (home.empty() ? std::string(".") : home) + homeRelative + "/" + product;
}

}  // namespace

std::string UserFolders::DataFolder() {
    return Folder("DATA_DIR", "XDG_DATA_HOME", "/.local/share");
}

std::string UserFolders::ConfigFolder() {
    return Folder("CONFIG_DIR", "XDG_CONFIG_HOME", "/.config");
}

std::string UserFolders::Override(std::string_view name) {
    const std::string& prefix = Application::environmentPrefix();
    // Without a prefix nothing is looked up, so a bare DATA_DIR has no effect.
    return prefix.empty() ? "" : Environment(prefix + "_" + std::string(name));
}

}  // namespace Engine
