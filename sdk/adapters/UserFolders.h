#pragma once
// Where the SDK adapters keep their files: the user's data folder (the
// analytics file, the local conversion data) and config folder (the
// attribution settings). HONEY_DATA_DIR and HONEY_CONFIG_DIR override them;
// otherwise they follow the XDG base directories.
//
//   std::string file = Brisklet::SDK::UserFolders::Data() + "/analytics.jsonl";
#include <string>

namespace Brisklet::SDK {

class UserFolders {
public:
    /// $HONEY_DATA_DIR, else $XDG_DATA_HOME/HoneyVac, else ~/.local/share/HoneyVac (not created).
    static std::string Data();
    /// $HONEY_CONFIG_DIR, else $XDG_CONFIG_HOME/HoneyVac, else ~/.config/HoneyVac (not created).
    static std::string Config();
};

}  // namespace Brisklet::SDK
