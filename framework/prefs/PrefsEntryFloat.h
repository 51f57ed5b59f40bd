#pragma once
// An entry stored as a float; reads 0 when the key is absent.
#include <string>
#include <string_view>

#include "framework/prefs/PrefsEntryBase.h"

namespace Brisklet::Tavoro::Common::PrefsUtils {

class PrefsEntryFloat final : public PrefsEntryBase<float> {
public:
    /// An entry for key bound to the store's float read and write.
    explicit PrefsEntryFloat(std::string_view key) : PrefsEntryBase(key, &Read, &Write) {}

private:
    static float Read(std::string_view key);
    static void Write(std::string_view key, float value);
};

}  // namespace Brisklet::Tavoro::Common::PrefsUtils
