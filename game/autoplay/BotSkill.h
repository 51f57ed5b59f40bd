#pragma once
// How well the autoplay bot plays: the expert plans its errands and reacts at once; the casual one
// plays like a first-time player (late reactions, a wandering thumb, upgrades only when passing).
//
//   auto skill = BotSkillNamed("casual");   // std::nullopt for an unknown name
#include <optional>
#include <string_view>

namespace Brisklet::Game::Autoplay {

enum class BotSkill { Expert, Casual };

/// The skill of a name as the command line writes it ("expert", "casual"), or nothing.
inline std::optional<BotSkill> BotSkillNamed(std::string_view name) {
    if (name == "expert") return BotSkill::Expert;
    if (name == "casual") return BotSkill::Casual;
    return std::nullopt;
}

/// The command line's name of a skill.
inline const char* NameOf(BotSkill skill) {
    return skill == BotSkill::Casual ? "casual" : "expert";
}

}  // namespace Brisklet::Game::Autoplay
