#pragma once
// Readable type names: the simple name without namespaces, with generic arguments in angle brackets.
//
//   Utils::GetFormattedName<EventBus<LevelStartEvent>>()      // "EventBus<LevelStartEvent>"
//   Extensions::GetFormattedName(typeid(Outer::Inner))        // "Inner"
//   Extensions::GetFormattedName(typeid(std::map<int, Foo>))  // "map<int, Foo, less<int>, allocator<pair<int
//   const, Foo>>>"
//
// The name comes from the compiler's type information: every namespace and
// enclosing-class qualifier is dropped at each level, template arguments are
// formatted the same way recursively and joined with ", ", and std::string
// reads "string".
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Brisklet::Tavoro::Common::Utility {

namespace Extensions {
/// The readable name of a type.
std::string GetFormattedName(std::type_index type);
/// The readable form of a fully qualified C++ type name, as the compiler's demangler prints it.
std::string FormatQualifiedTypeName(std::string_view qualified);
}  // namespace Extensions

namespace Utils {
/// The readable name of T, composed once per type.
template <class T>
const std::string& GetFormattedName() {
    static const std::string name = Extensions::GetFormattedName(typeid(T));
    return name;
}
}  // namespace Utils

}  // namespace Brisklet::Tavoro::Common::Utility
