#pragma once
// Base of the level databases: a singleton module holding the ordered levels of
// the game. A level's index is its position in Levels().
//
//   class PrefabLevelDatabase : public LevelDatabase<PrefabLevelDatabase, Engine::Ref<Engine::Prefab>> { ...
//   }; PrefabLevelDatabase::Instance().GetLevelWithIndex(2);   // the third level
//
// At start-up an empty database logs an error; in the second bootstrap pass the
// database registers itself as the active one with LevelServiceLocator.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/FormattedName.h"
#include "framework/levels/ILevelDatabase.h"
#include "framework/levels/LevelServiceLocator.h"
#include "framework/modules/SingletonModule.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

template <class TDatabase, class TLevel>
class LevelDatabase : public ModuleManagement::SingletonModule<TDatabase>, public ILevelDatabase {
public:
    /// The formatted name of the concrete database, for example PrefabLevelDatabase.
    static const std::string& FormattedDatabaseTypeName() {
        return Utility::Utils::GetFormattedName<TDatabase>();
    }
    /// FormattedDatabaseTypeName followed by " (base)"; begins the lines this base writes.
    static const std::string& FormattedBaseLogPrefix() {
        static const std::string prefix = FormattedDatabaseTypeName() + " (base)";
        return prefix;
    }

    /// The levels in game order (designer-set in the database asset).
    virtual const std::vector<TLevel>& Levels() const = 0;
    /// The length of Levels().
    int LevelCount() const final { return static_cast<int>(Levels().size()); }
    /// The level at currentLevelIndex; throws std::out_of_range outside 0 to LevelCount() - 1.
    const TLevel& GetLevelWithIndex(int currentLevelIndex) const {
        if (currentLevelIndex < 0 || currentLevelIndex >= LevelCount())
            throw std::out_of_range(FormattedBaseLogPrefix() + ": Level index " +
                                    std::to_string(currentLevelIndex) + " is outside the " +
                                    std::to_string(LevelCount()) + " levels!");
        return Levels()[static_cast<size_t>(currentLevelIndex)];
    }

protected:
    /// Replaces the levels (the concrete database owns the storage).
    virtual void SetLevels(std::vector<TLevel> levels) = 0;

    void Init() override {
        ModuleManagement::SingletonModule<TDatabase>::Init();
        if (LevelCount() > 0) return;
        Engine::Log::Error(FormattedBaseLogPrefix() + ": Level count is " + std::to_string(LevelCount()) +
                           ". Did you forget to register your levels on the level database?");
    }
    void InitSecondPass() override {
        ModuleManagement::SingletonModule<TDatabase>::InitSecondPass();
        LevelServiceLocator::Instance().RegisterActiveDatabase(this);
    }
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
