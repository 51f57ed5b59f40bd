// Reads JSON content files: comments allowed, errors with line and column, nesting bounded.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/detail/ContentReader.h"
#include "engine/core/JsonLimits.h"

namespace Engine::ContentReader {

namespace {

// The library's document builder, keeping where and why a parse stopped instead of throwing: a number
// too large for a double ("1e999") has no position in its exception, only here. The position is one past
// the last character read; for a number that is the end of it, so it moves back to where the number starts.
// It also stops at an array or object nested deeper than MaxJsonNesting, keeping the JSON pointer of it.
struct JsonBuilder : nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    explicit JsonBuilder(Json& document) : Base(document, false) {}

    template <class Exception>
    bool parse_error(size_t position, const std::string& token, const Exception& error) {
        const bool wholeToken = std::is_same_v<Exception, Json::out_of_range>;
        byte = wholeToken && position >= token.size() ? position + 1 - token.size() : position;
        message = error.what();
        return Base::parse_error(position, token, error);
    }

    bool null() { return Element() && Base::null(); }
    bool boolean(bool value) { return Element() && Base::boolean(value); }
    bool number_integer(Json::number_integer_t value) { return Element() && Base::number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Element() && Base::number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& text) {
        return Element() && Base::number_float(value, text);
    }
    bool string(std::string& value) { return Element() && Base::string(value); }
    bool binary(Json::binary_t& value) { return Element() && Base::binary(value); }
    bool key(std::string& value) {
        levels.back().key = value;
        return Base::key(value);
    }
    bool start_object(size_t elements) { return Open(false) && Base::start_object(elements); }
    bool start_array(size_t elements) { return Open(true) && Base::start_array(elements); }
    bool end_object() {
        levels.pop_back();
        return Base::end_object();
    }
    bool end_array() {
        levels.pop_back();
        return Base::end_array();
    }

    /// The pointer of the value being read.
    std::string Pointer() const {
        std::string pointer;
        for (const Level& level : levels)
            pointer = level.array ? Child(pointer, level.count - 1) : Child(pointer, level.key);
        return pointer;
    }

    size_t byte = 0;
    std::string message;
    std::string tooDeepAt;  ///< pointer of the first value nested too deep; empty when none was

private:
    struct Level {
        bool array = false;
        size_t count = 0;  // elements of an array started so far
        std::string key;   // the member of an object being read
    };
    bool Element() {
        if (!levels.empty() && levels.back().array) ++levels.back().count;
        return true;
    }
    bool Open(bool array) {
        Element();
        if (levels.size() >= static_cast<size_t>(MaxJsonNesting)) {
            tooDeepAt = Pointer();
            return false;
        }
        levels.push_back({array, 0, {}});
        return true;
    }
    std::vector<Level> levels;
};

}  // namespace

bool ParseFile(const std::string& fullPath, const std::string& file, ContentErrors& errors, Json& out) {
    std::ifstream stream(fullPath, std::ios::binary);
    if (!stream) {
        errors.push_back({file, "", "missing file: it can't be read"});
        return false;
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    const std::string text = buffer.str();
    JsonBuilder builder(out);
    if (Json::sax_parse(text, &builder, Json::input_format_t::json, true, true)) return true;
    out = Json();
    if (builder.message.empty() && !builder.tooDeepAt.empty()) {
        errors.push_back(
            {file, builder.tooDeepAt,
             "arrays and objects nested deeper than " + std::to_string(MaxJsonNesting) + " levels"});
        return false;
    }
    size_t line = 1, column = 1;
    const size_t end = std::min(text.size(), builder.byte > 0 ? builder.byte - 1 : size_t{0});
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // The library's message is "[json.exception.<kind>] <where>: <why>"; the line and column replace <where>.
    const std::string& what = builder.message;
    size_t detail = what.find("column");
    detail = detail == std::string::npos ? what.find("] ") : what.find(": ", detail);
    const std::string reason = detail == std::string::npos ? what : what.substr(detail + 2);
    errors.push_back({file, "",
                      "invalid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
                          ": " + reason});
    return false;
}

}  // namespace Engine::ContentReader
