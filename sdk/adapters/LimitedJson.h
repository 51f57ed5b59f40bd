#pragma once
// Parses the SDK adapters' own JSON files within the program's nesting limit.
//
//   nlohmann::json config = Brisklet::SDK::ParseLimitedJson(file);
//   if (!config.is_object()) ...   // invalid, too deep or not an object
#include <istream>
#include <nlohmann/json.hpp>

namespace Brisklet::SDK {

/// The document in input; a discarded value when it is not valid JSON or nests arrays and objects deeper
/// than Engine::MaxJsonNesting (writing such a value back would recurse once per level).
nlohmann::json ParseLimitedJson(std::istream& input);

}  // namespace Brisklet::SDK
