#pragma once
// A registered enum: its name and its members by name. Designer content names
// enum members ("Additive"); the loader turns the name into the value.
//
//   registry.Enum<LoadSceneMode>("LoadSceneMode", {{"Single", LoadSceneMode::Single},
//                                                  {"Additive", LoadSceneMode::Additive}});
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> members;

    /// Value of the member called memberName, if there is one.
    std::optional<int64_t> ValueOf(std::string_view memberName) const {
        for (const auto& [n, v] : members)
            if (n == memberName) return v;
        return std::nullopt;
    }
    /// Name of the first member with value, or nullptr.
    const std::string* NameOf(int64_t value) const {
        for (const auto& [n, v] : members)
            if (v == value) return &n;
        return nullptr;
    }
};

}  // namespace Engine
