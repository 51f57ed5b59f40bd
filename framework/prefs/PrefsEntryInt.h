#pragma once
// An entry stored as an integer; reads 0 when the key is absent.
#include <string>
#include <string_view>

#include "framework/prefs/PrefsEntryBase.h"

namespace Brisklet::Tavoro::Common::PrefsUtils {

class PrefsEntryInt final : public PrefsEntryBase<int> {
public:
    /// An entry for key bound to the store's int read and write.
    explicit PrefsEntryInt(std::string_view key) : PrefsEntryBase(key, &Read, &Write) {}

private:
    static int Read(std::string_view key);
    static void Write(std::string_view key, int value);
};

}  // namespace Brisklet::Tavoro::Common::PrefsUtils
