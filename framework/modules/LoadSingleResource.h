#pragma once
// Finds the one resource of a type at a resource path, across every Resources folder.
//
//   auto& registry = Utils::LoadSingleResource<ModuleRegistry>("ModuleRegistry");
#include <string_view>

#include "engine/content/AssetDatabase.h"
#include "framework/core/FormattedName.h"
#include "framework/core/TavoroCommonException.h"

namespace Brisklet::Tavoro::Common::Utility::Utils {

/// The one asset of type T at path in the global asset database; throws TavoroCommonException
/// when there is none or more than one.
template <class T>
T& LoadSingleResource(std::string_view path) {
    std::vector<T*> found = Engine::AssetDatabase::Global().LoadAll<T>(path);
    if (found.empty())
        throw Core::TavoroCommonException(
            "No instances of " + GetFormattedName<T>() +
            " found! Make sure an instance exists under the root of a Resources "
            "folder.");
    if (found.size() > 1)
        throw Core::TavoroCommonException(
            "Multiple instances of " + GetFormattedName<T>() +
            " found! Make sure there is only one instance under the roots of all "
            "Resources folders combined.");
    return *found.front();
}

}  // namespace Brisklet::Tavoro::Common::Utility::Utils
