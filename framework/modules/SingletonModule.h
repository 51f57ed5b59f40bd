#pragma once
// A module with one registered instance per type, reached through Instance().
//
//   class LevelServiceLocator : public SingletonModule<LevelServiceLocator> { ... };
//   LevelServiceLocator& locator = LevelServiceLocator::Instance();   // throws when not registered
//
// The instance registers itself in the first bootstrap pass, just before its Init.
// A second live instance of the type throws; a destroyed one (tests) frees the slot.
#include <string>

#include "framework/core/FormattedName.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/modules/Module.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

template <class T>
class SingletonModule : public Module {
public:
    /// The registered instance; throws TavoroCommonException with NoInstanceExceptionMessage when none is.
    static T& Instance() {
        if (_instance) [[likely]]
            return static_cast<T&>(*_instance);
        throw Core::TavoroCommonException(NoInstanceExceptionMessage());
    }
    /// The registered instance, or nullptr (no exception).
    static T* TryGetInstance() { return _instance ? static_cast<T*>(_instance) : nullptr; }

    /// The readable name of T.
    static const std::string& FormattedTypeName() { return Utility::Utils::GetFormattedName<T>(); }
    /// Message thrown when T is asked for but not registered.
    static const std::string& NoInstanceExceptionMessage() {
        static const std::string message = "No instances of " + FormattedTypeName() +
                                           " is registered! Make sure you have an instance registered on the "
                                           "ModuleRegistry.";
        return message;
    }
    /// Message thrown when a second instance of T bootstraps.
    static const std::string& MultipleInstanceExceptionMessage() {
        static const std::string message =
            "An instance of " + FormattedTypeName() +
            " was already registered! Make sure you have only one of it registered "
            "on the ModuleRegistry.";
        return message;
    }

protected:
    SingletonModule() = default;
    ~SingletonModule() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    void Bootstrap() final {
        if (_instance) throw Core::TavoroCommonException(MultipleInstanceExceptionMessage());
        _instance = this;
        Init();
    }

    // A plain pointer, cleared by the instance's destructor: the event bus asks for its config
    // module on every operation, so the lookup must cost a load and a test.
    static inline SingletonModule* _instance = nullptr;
};

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
