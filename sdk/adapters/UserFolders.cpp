/*
 * Builds both paths from the environment at each call, taking the first non-empty source; a
 * variable set to nothing counts as unset.
 */
#include "sdk/adapters/UserFolders.h"

#include <cstdlib>

namespace Brisklet::SDK {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Folder(const char* override, const char* xdg, const char* homeRelative) {
    // The override is used as it stands, with no HoneyVac folder added.
    if (std::string chosen = Environment(override); !chosen.empty()) return chosen;
    if (std::string base = Environment(xdg); !base.empty()) return base + "/HoneyVac";
    std::string home = Environment("HOME");
    // With HOME empty too, Data() gives ./.local/share/HoneyVac, relative to the working
    // directory.
    return (home.empty() ? std::string(".") : home) + homeRelative + "/HoneyVac";
}

}  // namespace

std::string UserFolders::Data() { return Folder("HONEY_DATA_DIR", "XDG_DATA_HOME", "/.local/share"); }

std::string UserFolders::Config() { return Folder("HONEY_CONFIG_DIR", "XDG_CONFIG_HOME", "/.config"); }

}  // namespace Brisklet::SDK
