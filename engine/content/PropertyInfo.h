#pragma once
// A read-only member of a registered type: a getter (of the instance or of the class) or a
// class-level field. Member summaries print it; content never sets it. Registered with
// TypeBuilder::Property and TypeBuilder::ClassField.
#include <memory>
#include <string>

#include "engine/content/MemberReader.h"

namespace Engine {

struct PropertyInfo {
    std::string name;
    std::shared_ptr<const MemberReader> access;
    bool classField = false;  ///< a class-level field: summaries print it after the instance fields
};

}  // namespace Engine
