#pragma once
// Where the product keeps the player's files, by one rule for every layer: the preferences file, the
// SDK's analytics and settings files and the release log all live in these folders. Each folder is
// named after Application::productName(); the product's environment overrides come first.
//
//   Engine::Application::SetProduct("HoneyVac", "HONEY");
//   std::string log = Engine::UserFolders::DataFolder() + "/honeyvac.log";   // ~/.local/share/HoneyVac/...
#include <string>
#include <string_view>

namespace Engine {

class UserFolders {
public:
    /// $<prefix>_DATA_DIR, else $XDG_DATA_HOME/<product>, else ~/.local/share/<product> (not created).
    static std::string DataFolder();
    /// $<prefix>_CONFIG_DIR, else $XDG_CONFIG_HOME/<product>, else ~/.config/<product> (not created).
    static std::string ConfigFolder();
    /// The product's environment override <prefix>_<name> ("" when unset, empty or the product has no
    /// prefix).
    static std::string Override(std::string_view name);
};

}  // namespace Engine
