#pragma once
// One problem found in a content file: the file (relative to the assets root),
// the JSON pointer of the offending value and the reason.
//
//   "Prefabs/Bee.prefab.json: /components/0/speed: wrong value type: expected a number, got a string"
#include <string>
#include <vector>

namespace Engine {

struct ContentError {
    std::string file;     ///< path below the assets root ("Prefabs/Bee.prefab.json")
    std::string pointer;  ///< JSON pointer ("/children/1/components/0/speed"), "" for the whole file
    std::string reason;

    /// "file: pointer: reason" on one line: control characters that came from the content (a newline,
    /// a NUL) are shown escaped ("\n", "\u0000").
    std::string ToString() const;
};

using ContentErrors = std::vector<ContentError>;

/// Every error on its own line.
inline std::string JoinErrors(const ContentErrors& errors) {
    std::string out;
    for (const ContentError& e : errors) {
        if (!out.empty()) out += '\n';
        out += e.ToString();
    }
    return out;
}

}  // namespace Engine
