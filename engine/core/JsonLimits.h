#pragma once
// Limits every JSON reader of the program applies to what it reads.
//
//   if (depth > Engine::MaxJsonNesting) ...   // refuse the document with a content error
//   nlohmann::json doc = Engine::ParseWithinNestingLimit<nlohmann::json>(text);
//   if (doc.is_discarded()) ...               // bad JSON, or nested too deep
namespace Engine {

/// Deepest nesting of arrays and objects a JSON document may have (the document itself is level 1).
/// Deeper ones are refused: building, copying and writing a value recurse once per level. A template's
/// hierarchy of 64 objects takes about two levels per object, well inside it.
inline constexpr int MaxJsonNesting = 256;

/// Json::parse of input that stops at an array or object opening a level past MaxJsonNesting and then
/// gives a discarded value (the deep part is never built). Bad JSON throws when allowExceptions,
/// else gives a discarded value too. Json is a nlohmann::basic_json; this header does not include it.
template <class Json, class Input>
Json ParseWithinNestingLimit(Input&& input, bool allowExceptions = false) {
    bool tooDeep = false;
    // An array or object starts at the depth of the values around it (0 for the document).
    auto withinLimit = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
        if (!opens || depth < MaxJsonNesting) return true;
        tooDeep = true;
        return false;
    };
    Json document = Json::parse(static_cast<Input&&>(input), withinLimit, allowExceptions);
    return tooDeep ? Json(Json::value_t::discarded) : document;
}

}  // namespace Engine
