#pragma once
// A module type of which any number of instances may be listed; each gets Init and InitSecondPass.
#include <string>

#include "framework/core/FormattedName.h"
#include "framework/modules/Module.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

template <class T>
class MultiInstanceModule : public Module {
public:
    /// The readable name of T.
    static const std::string& FormattedTypeName() { return Utility::Utils::GetFormattedName<T>(); }

protected:
    MultiInstanceModule() = default;
};

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
