#pragma once
// The preferences file's JSON form, version 1:
//
//   {"version": 1, "values": {"Coin": {"int": 12}, "Volume": {"float": 0.5}, "Name": {"string": "Bee"}}}
//
// An entry holds one member named after its type. An entry whose members are all of types this
// version does not know is kept as it is; an entry of a known type with a value it cannot hold (a
// string for an int, an int beyond 32 bits, a float beyond a float's range) or of no clear type is a
// bad entry: it is left out and named, the rest still loads.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsContent.h"

namespace Engine {

class PrefsFormat {
public:
    /// Reads text; the keys of bad entries (with their JSON) go to badEntries. Throws std::runtime_error
    /// when text is no version 1 preferences file at all.
    static PrefsContent Parse(std::string_view text, std::vector<std::string>& badEntries);
    /// The text of content (bytes that are not UTF-8 become U+FFFD, so the file stays JSON).
    static std::string Write(const PrefsContent& content);
};

}  // namespace Engine
