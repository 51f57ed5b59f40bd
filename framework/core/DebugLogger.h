#pragma once
// Logging facade of the framework: information lines exist only in development builds.
//
//   DebugLogger::Warning("LevelLoader: index out of range");
//   TAVORO_DEBUG_INFO("Loaded " + name);   // in release builds the call and its argument vanish
//   DebugLogger::InfoFast(DebugLogger::NameValueBundle(3, "index"), DebugLogger::NameValueBundle(name));
//
// DebugLogger::Info itself writes nothing in release builds but its argument is
// still evaluated; TAVORO_DEBUG_INFO removes the whole call, argument included
// (the argument is still type-checked).
#include <string>
#include <string_view>

#include "framework/core/ValueText.h"

namespace Brisklet::Tavoro::Common::Core {

class DebugLogger {
public:
    /// A value to print with its label.
    template <class T>
    struct NameValueBundle {
        /// The value with an empty label.
        explicit NameValueBundle(T value) : Value(std::move(value)) {}
        /// The value with a label.
        NameValueBundle(T value, std::string name) : Value(std::move(value)), Name(std::move(name)) {}
        T Value;           ///< value to print
        std::string Name;  ///< its label
    };

    /// Writes an information line in development builds; nothing in release builds.
    static void Info(std::string_view str);
    /// Writes a warning line.
    static void Warning(std::string_view str);
    /// Writes an error line.
    static void Error(std::string_view str);

    /// Composes "name : value, name : value" from the bundles and passes it to Info.
    template <class... T>
    static void InfoFast(const NameValueBundle<T>&... bundles) {
        std::string text;
        bool first = true;
        ((text += first ? "" : ", ", first = false, text += bundles.Name, text += " : ",
          AppendValueText(text, bundles.Value)),
         ...);
        Info(text);
    }
};

}  // namespace Brisklet::Tavoro::Common::Core

#if HONEY_DEVELOPMENT_BUILD
/// DebugLogger::Info in development builds; removed with its argument in release builds.
#define TAVORO_DEBUG_INFO(text) ::Brisklet::Tavoro::Common::Core::DebugLogger::Info(text)
#else
#define TAVORO_DEBUG_INFO(text) static_cast<void>(sizeof(text))
#endif
