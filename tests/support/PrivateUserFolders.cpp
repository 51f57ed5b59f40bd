// Linked into every test program: before main, the user's data and configuration folders and the
// temporary folder point into a folder of this process, removed at exit. A test that names no
// preferences file or data folder then never reads or writes the player's own (a game played on the
// machine left upgrades in its save that the character's tests picked up), and tests running side by
// side, from one build folder or several, never share a file, whatever name a fixture gives it. The product
// is the game's, so its folder names and overrides are those a player's game uses.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "apps/honeyvac/core/ProductIdentity.h"

namespace {

class PrivateUserFolders {
public:
    PrivateUserFolders()
        : _root(std::filesystem::temp_directory_path() / ("honey-test-user-" + std::to_string(::getpid()))),
          _temporary(std::filesystem::temp_directory_path() / ("honey-t-" + std::to_string(::getpid()))) {
        HoneyVac::NameTheProduct();
        ::setenv("XDG_DATA_HOME", (_root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (_root / "config").c_str(), 1);
        // A short name of its own: a test's socket path must stay within the 107 bytes a socket allows.
        std::error_code failed;
        if (std::filesystem::create_directories(_temporary, failed))
            ::setenv("TMPDIR", _temporary.c_str(), 1);
        for (const char* chosen : {"HONEY_PREFS_FILE", "HONEY_DATA_DIR", "HONEY_CONFIG_DIR"})
            ::unsetenv(chosen);
    }
    ~PrivateUserFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
        std::filesystem::remove_all(_temporary, ignored);
    }
    PrivateUserFolders(const PrivateUserFolders&) = delete;
    PrivateUserFolders& operator=(const PrivateUserFolders&) = delete;

private:
    std::filesystem::path _root;
    std::filesystem::path _temporary;
};

const PrivateUserFolders privateUserFolders;

}  // namespace
