#include "sdk/adapters/LimitedJson.h"

#include "engine/core/JsonLimits.h"

namespace Brisklet::SDK {

nlohmann::json ParseLimitedJson(std::istream& input) {
    bool tooDeep = false;
    // An array or object starts at the depth of the values around it (0 for the document): one that
    // would open a level past the limit is dropped unbuilt.
    auto withinLimit = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::array_start ||
                           event == nlohmann::json::parse_event_t::object_start;
        if (!opens || depth < Engine::MaxJsonNesting) return true;
        tooDeep = true;
        return false;
    };
    nlohmann::json document = nlohmann::json::parse(input, withinLimit, false);
    return tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : document;
}

}  // namespace Brisklet::SDK
