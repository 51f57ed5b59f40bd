#pragma once
// An entry stored as a string; reads the empty string when the key is absent.
#include <string>
#include <string_view>

#include "framework/prefs/PrefsEntryBase.h"

namespace Brisklet::Tavoro::Common::PrefsUtils {

class PrefsEntryString final : public PrefsEntryBase<std::string> {
public:
    /// An entry for key bound to the store's string read and write.
    explicit PrefsEntryString(std::string_view key) : PrefsEntryBase(key, &Read, &Write) {}

private:
    static std::string Read(std::string_view key);
    static void Write(std::string_view key, std::string value);
};

}  // namespace Brisklet::Tavoro::Common::PrefsUtils
