#pragma once
// Content traits of a shared snapshot tween config held as a designer field: the JSON is
// the config record itself, written into the config the field already holds (a new one
// when it holds none), so fields left out keep the holder's defaults.
//
//   .Field("ToFirstTweenConfig", &TwoWayTweener::_toFirstTweenConfig)   // {"Duration": 0.4}
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldTraits.h"
#include "framework/tweening/SnapshotTweenConfig.h"

namespace Engine {

template <>
struct FieldTraits<std::shared_ptr<Brisklet::Tavoro::Common::Snapshotting::SnapshotTweenConfig>> {
    using Config = Brisklet::Tavoro::Common::Snapshotting::SnapshotTweenConfig;
    using Record = FieldTraits<Config>;

    /// The description of the SnapshotTweenConfig record.
    static const FieldType& Type() { return Record::Type(); }
    /// Writes the loaded fields into the held config, making one first when there is none.
    static void Apply(const ContentValue& v, std::shared_ptr<Config>& out, const ResolveContext& c) {
        if (!out) out = std::make_shared<Config>();
        Record::Apply(v, *out, c);
    }
    /// The record's text, or null when no config is held.
    static void Text(const std::shared_ptr<Config>& value, std::string& out) {
        if (value) {
            Record::Text(*value, out);
        } else {
            out += "null";
        }
    }
    /// A config references no assets.
    static void Collect(const std::shared_ptr<Config>&, std::vector<ObjectHandle>&) {}
};

}  // namespace Engine
