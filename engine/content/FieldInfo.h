#pragma once
// One designer-set field of a registered type: its name, its type description
// and the type-erased access that writes, prints and scans the member.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentValue.h"
#include "engine/content/FieldType.h"
#include "engine/content/MemberReader.h"

namespace Engine {

/// Type-erased access to one member of an owner object: printing (MemberReader), loading and scanning.
class FieldAccess : public MemberReader {
public:
    /// Writes a loaded value into the member of owner.
    virtual void Apply(void* owner, const ContentValue& value, const ResolveContext& context) const = 0;
    /// Appends the handles of every asset the member references.
    virtual void CollectAssets(const void* owner, std::vector<ObjectHandle>& out) const = 0;
};

/// The sane values of a number field, bounds included; vectors and lists of numbers apply it to each
/// number. A loaded value outside it is a content error.
struct ValueRange {
    double min = 0.0;
    double max = 0.0;
};

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    std::shared_ptr<const FieldAccess> access;
    std::optional<ValueRange> range;
    /// Set on a required field (TypeBuilder::Required): whether an owner leaves the field empty.
    std::function<bool(const void* owner)> missing;
};

}  // namespace Engine
