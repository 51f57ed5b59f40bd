/*
 * Supplies the static functions that the entry types bind at construction, so Value and SetValue
 * of PrefsEntryBase end in the engine's store. Integers, floats and strings pass through as they
 * are, while booleans are converted to and from integers.
 */
#include "engine/prefs/Preferences.h"
#include "framework/prefs/PrefsEntryBool.h"
#include "framework/prefs/PrefsEntryFloat.h"
#include "framework/prefs/PrefsEntryInt.h"
#include "framework/prefs/PrefsEntryString.h"

namespace Brisklet::Tavoro::Common::PrefsUtils {

using Engine::Preferences;

int PrefsEntryInt::Read(std::string_view key) {
    return Preferences::GetInt(key);
}
void PrefsEntryInt::Write(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}
float PrefsEntryFloat::Read(std::string_view key) {
    return Preferences::GetFloat(key);
}
void PrefsEntryFloat::Write(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}
std::string PrefsEntryString::Read(std::string_view key) {
    return Preferences::GetString(key);
}
void PrefsEntryString::Write(std::string_view key, std::string value) {
    Preferences::SetString(key, value);
}
bool PrefsEntryBool::GetBool(std::string_view key) {
    // An absent key reads as 0 and gives false; a stored 2 or -1 gives true.
    return Preferences::GetInt(key) != 0;
}
void PrefsEntryBool::SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

}  // namespace Brisklet::Tavoro::Common::PrefsUtils
