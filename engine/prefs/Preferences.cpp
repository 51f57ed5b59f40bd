/*
 * Routes static calls to one lazily opened PrefsStore. Reads go straight to Store, while changes
 * pass through ForWrite, which first makes sure a running Runtime has the flush service that saves
 * them later. Functions that must not open a file look at Current instead, where a null pointer
 * means that nothing was read or changed yet.
 */
#include "engine/prefs/Preferences.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/UserFolders.h"
#include "engine/prefs/PrefsFlushService.h"
#include "engine/prefs/PrefsStore.h"

namespace Engine {

namespace {

std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// Writes go through here so that a running frame loop flushes them.
PrefsStore& ForWrite() {
    // Called only for its side effect of having the service exist; without a runtime the change
    // waits for an explicit save.
    if (Runtime* runtime = Runtime::Current()) runtime->Service<PrefsFlushService>();
    return Preferences::Store();
}

}  // namespace

std::string Preferences::DefaultFilePath() {
    if (std::string file = UserFolders::Override("PREFS_FILE"); !file.empty()) return file;
    return UserFolders::DataFolder() + "/prefs.json";
}

void Preferences::SetFilePath(const std::string& path) {
    // Must come before the reset, which destroys the old store along with its unsaved values.
    SaveIfUnsaved();
    Current().reset();  // gives its file's lock back first: path may be the same file
    Current() = std::make_unique<PrefsStore>(path);
}

// The reference is valid only until SetFilePath replaces the store, so callers should not keep it.
PrefsStore& Preferences::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<PrefsStore>(DefaultFilePath());
    return *store;
}

const std::string& Preferences::FilePath() {
    return Store().path();
}
bool Preferences::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
    ForWrite().DeleteKey(key);
}
void Preferences::DeleteAll() {
    ForWrite().DeleteAll();
}
int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int32_t value) {
    ForWrite().SetInt(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    ForWrite().SetFloat(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    ForWrite().SetString(key, value);
}
bool Preferences::Save() {
    return Store().Save();
}
bool Preferences::SaveIfUnsaved() {
    const auto& store = Current();
    return !store || !store->HasUnsavedChanges() || store->Save();
}

bool Preferences::PathRefused() {
    return Store().PathRefused();
}

bool Preferences::SessionSaved() {
    const auto& store = Current();
    // With no store open there were no changes to lose, so the answer is true.
    return !store || (store->SavingOff().empty() && !store->HasUnsavedChanges());
}

void PrefsFlushService::EndOfFrame() {
    Preferences::Store().SaveIfChanged();
}

void PrefsFlushService::Shutdown() {
    // Unlike EndOfFrame, this waits for the write, as no later frame will follow.
    Preferences::SaveIfUnsaved();
}

}  // namespace Engine
