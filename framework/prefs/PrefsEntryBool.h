#pragma once
// An entry stored as the integer 1 (true) or 0 (false); any non-zero integer reads true.
#include <string_view>

#include "framework/prefs/PrefsEntryBase.h"

namespace Brisklet::Tavoro::Common::PrefsUtils {

class PrefsEntryBool final : public PrefsEntryBase<bool> {
public:
    /// An entry for key bound to GetBool and SetBool.
    explicit PrefsEntryBool(std::string_view key) : PrefsEntryBase(key, &GetBool, &SetBool) {}

private:
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace Brisklet::Tavoro::Common::PrefsUtils
