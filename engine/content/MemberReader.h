#pragma once
// Type-erased printing of one member of a registered type, in either of the two text styles.
#include <cstdint>
#include <string>

namespace Engine {

/// How a member's value is printed.
enum class TextStyle : uint8_t {
    /// As content writes it (the inspector): quoted strings, "null", components as "Name (Type)".
    Content,
    /// The value's ordinary text (logs, object summaries): strings bare, objects by name (empty when
    /// none), records by their type name, enums through a ToString declared next to them if any.
    Plain,
};

/// Prints one member of an owner object (a component, an asset or a record).
class MemberReader {
public:
    virtual ~MemberReader() = default;
    /// Appends the member's value text in style.
    virtual void AppendText(const void* owner, std::string& out, TextStyle style) const = 0;
};

}  // namespace Engine
