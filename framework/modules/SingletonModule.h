#pragma once
// A module with one registered instance per type, reached through Instance().
//
//   class LevelServiceLocator : public SingletonModule<LevelServiceLocator> { ... };
//   LevelServiceLocator& locator = LevelServiceLocator::Instance();   // throws when not registered
//
// The instance registers itself in the first bootstrap pass, just before its Init.
// A second live instance of the type throws; a destroyed one (tests) frees the slot.
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/FormattedName.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/modules/Module.h"

namespace Brisklet::Tavoro::Common::ModuleManagement {

template <class T>
class SingletonModule : public Module {
public:
    /// The registered instance; throws TavoroCommonException with NoInstanceExceptionMessage when none is.
    static T& Instance() {
        if (T* live = _instance.get()) return *live;
        throw Core::TavoroCommonException(NoInstanceExceptionMessage());
    }
    /// The registered instance, or nullptr (no exception).
    static T* TryGetInstance() { return _instance.get(); }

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

private:
    void Bootstrap() final {
        if (_instance.get()) throw Core::TavoroCommonException(MultipleInstanceExceptionMessage());
        _instance = static_cast<T*>(this);
        Init();
    }

    static inline Engine::Ref<T> _instance;
};

}  // namespace Brisklet::Tavoro::Common::ModuleManagement
