#pragma once
// What a preferences file holds, as the store keeps it in memory: the typed values by key, plus what
// the store does not understand but must write back unchanged (entries of unknown types, fields beside
// "version" and "values"), each as its JSON text.
//
//   content.values["Coin"] = int32_t{12};
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// One stored value: a 32-bit integer, a float or a string.
using PrefsValue = std::variant<int32_t, float, std::string>;

struct PrefsContent {
    std::map<std::string, PrefsValue, std::less<>> values;           ///< what the store reads and writes
    std::map<std::string, std::string, std::less<>> unknownEntries;  ///< key -> entry JSON of an unknown type
    std::map<std::string, std::string> unknownFields;                ///< top-level name -> JSON
};

}  // namespace Engine
