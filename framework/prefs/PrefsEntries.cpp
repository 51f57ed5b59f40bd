#include "engine/prefs/PlayerPrefs.h"
#include "framework/prefs/PrefsEntryBool.h"
#include "framework/prefs/PrefsEntryFloat.h"
#include "framework/prefs/PrefsEntryInt.h"
#include "framework/prefs/PrefsEntryString.h"

namespace Brisklet::Tavoro::Common::PrefsUtils {

using Engine::PlayerPrefs;

int PrefsEntryInt::Read(std::string_view key) {
    return PlayerPrefs::GetInt(key);
}
void PrefsEntryInt::Write(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
}
float PrefsEntryFloat::Read(std::string_view key) {
    return PlayerPrefs::GetFloat(key);
}
void PrefsEntryFloat::Write(std::string_view key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
std::string PrefsEntryString::Read(std::string_view key) {
    return PlayerPrefs::GetString(key);
}
void PrefsEntryString::Write(std::string_view key, std::string value) {
    PlayerPrefs::SetString(key, value);
}
bool PrefsEntryBool::GetBool(std::string_view key) {
    return PlayerPrefs::GetInt(key) != 0;
}
void PrefsEntryBool::SetBool(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace Brisklet::Tavoro::Common::PrefsUtils
