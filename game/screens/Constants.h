#pragma once
// The game's name and the prefix of its asset-creation menu paths (authoring only, no role at run time).
//
//   static constexpr const char* MenuName = "Brisk Let/GAME NAME HERE/GameConfig";  // MenuPrefix +
//   "/GameConfig"
namespace Brisklet::Game::Core {

class Constants {
public:
    /// The game's name as the authoring tool shows it.
    static constexpr const char* GameName = "GAME NAME HERE";
    /// The prefix of the game's asset-creation menu paths.
    static constexpr const char* MenuPrefix = "Brisk Let/GAME NAME HERE";
};

}  // namespace Brisklet::Game::Core
