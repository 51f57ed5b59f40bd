#include "engine/prefs/PrefsFormat.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonLimits.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
constexpr int kFormatVersion = 1;
const char* const kTypeNames[] = {"int", "float", "string"};

bool IsTypeName(const std::string& name) {
    for (const char* type : kTypeNames)
        if (name == type) return true;
    return false;
}

// Non-finite floats have no JSON number form; they are written as text.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

// A finite number beyond a float's range is not a value this store wrote either.
bool FloatFromJson(const Json& value, float& out) {
    if (value.is_number()) {
        const double number = value.get<double>();
        if (std::abs(number) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(number);
        return true;
    }
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "nan")
        out = std::nanf("");
    else if (text == "inf")
        out = INFINITY;
    else if (text == "-inf")
        out = -INFINITY;
    else
        return false;
    return true;
}

// Only 32-bit integers are stored; a wider one is not a value this store wrote.
bool IsInt32(const Json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= INT32_MAX;
    return value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
           value.get<int64_t>() <= INT32_MAX;
}

bool ReadValue(const std::string& type, const Json& value, PrefsValue& out) {
    if (type == "int" && IsInt32(value))
        out = value.get<int32_t>();
    else if (type == "string" && value.is_string())
        out = value.get<std::string>();
    else if (float number = 0; type == "float" && FloatFromJson(value, number))
        out = number;
    else
        return false;
    return true;
}

int KnownTypeMembers(const Json& entry) {
    int known = 0;
    for (const auto& member : entry.items()) known += IsTypeName(member.key());
    return known;
}

// Sorts one entry into content; false when it is a bad entry.
bool ReadEntry(const std::string& key, const Json& entry, PrefsContent& content) {
    if (!entry.is_object() || entry.empty()) return false;
    const int known = KnownTypeMembers(entry);
    if (known == 0) {
        content.unknownEntries[key] = entry.dump();
        return true;
    }
    PrefsValue value;
    if (known != 1 || entry.size() != 1 || !ReadValue(entry.begin().key(), entry.begin().value(), value))
        return false;
    content.values[key] = std::move(value);
    return true;
}

}  // namespace

PrefsContent PrefsFormat::Parse(std::string_view text, std::vector<std::string>& badEntries) {
    Json root;
    try {
        root = Engine::ParseWithinNestingLimit<Json>(text, true);
    } catch (const Json::exception& e) {
        throw std::runtime_error(e.what());
    }
    if (root.is_discarded())
        throw std::runtime_error("arrays and objects nested deeper than " + std::to_string(MaxJsonNesting) +
                                 " levels");
    // Compared as JSON values: a version that is no number in int range is never cast to one.
    if (!root.is_object() || root["version"] != kFormatVersion || !root["values"].is_object())
        throw std::runtime_error("not a prefs file of version " + std::to_string(kFormatVersion));
    PrefsContent content;
    for (const auto& [key, entry] : root["values"].items())
        if (!ReadEntry(key, entry, content)) badEntries.push_back("'" + key + "' " + entry.dump());
    for (const auto& [name, field] : root.items())
        if (name != "version" && name != "values") content.unknownFields[name] = field.dump();
    return content;
}

std::string PrefsFormat::Write(const PrefsContent& content) {
    Json values = Json::object();
    for (const auto& [key, entry] : content.unknownEntries) values[key] = Json::parse(entry);
    for (const auto& [key, value] : content.values) {
        if (const auto* i = std::get_if<int32_t>(&value)) values[key] = {{"int", *i}};
        if (const auto* f = std::get_if<float>(&value)) values[key] = {{"float", FloatToJson(*f)}};
        if (const auto* s = std::get_if<std::string>(&value)) values[key] = {{"string", *s}};
    }
    Json root = {{"version", kFormatVersion}, {"values", std::move(values)}};
    for (const auto& [name, field] : content.unknownFields) root[name] = Json::parse(field);
    // Keys and strings come from the game and may hold bytes that are not UTF-8; those are written as
    // U+FFFD, so the file stays JSON and a save never throws.
    return root.dump(1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
