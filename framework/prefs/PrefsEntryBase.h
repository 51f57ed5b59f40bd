#pragma once
// A typed entry of the preferences store bound to one key. Every access passes straight
// through to the store: entries cache nothing, so two entries with one key see each other.
//
//   PrefsEntryInt coins("Coin");
//   coins.SetValue(coins.Value() + 5);
//   if (!coins.HasValue()) { ... }
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"

namespace Brisklet::Tavoro::Common::PrefsUtils {

/// Reads the value stored for a key.
template <class T>
using PrefsGetter = T (*)(std::string_view key);
/// Writes the value stored for a key.
template <class T>
using PrefsSetter = void (*)(std::string_view key, T value);

template <class TValue>
class PrefsEntryBase {
public:
    /// The store key, fixed at construction.
    const std::string& Key() const { return _key; }
    /// Whether the store holds the key, of whatever type.
    bool HasValue() const { return Engine::Preferences::HasKey(_key); }
    /// The stored value, or the type's default when the key is absent.
    TValue Value() const { return _getter(_key); }
    /// Stores value under the key.
    void SetValue(TValue value) const { _setter(_key, std::move(value)); }
    /// Removes the key from the store.
    void Delete() const { Engine::Preferences::DeleteKey(_key); }

protected:
    /// Binds key to a getter and a setter (the concrete entry types do this).
    PrefsEntryBase(std::string_view key, PrefsGetter<TValue> getter, PrefsSetter<TValue> setter)
        : _key(key), _getter(getter), _setter(setter) {}

private:
    std::string _key;
    PrefsGetter<TValue> _getter;
    PrefsSetter<TValue> _setter;
};

}  // namespace Brisklet::Tavoro::Common::PrefsUtils
