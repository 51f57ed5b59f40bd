#pragma once
// A level loader and a level database for the game's tests: the loader counts the load requests (and
// the coin balance at each), reports one loaded level and registers with the locator in the first pass.
#include <vector>

#include "framework/levels/ILevelDatabase.h"
#include "framework/levels/ILevelLoader.h"
#include "framework/modules/Module.h"

namespace GameTest {

namespace LM = Brisklet::Tavoro::Common::LevelManagement;

class FakeLevelLoader final : public Brisklet::Tavoro::Common::ModuleManagement::Module,
                              public LM::ILevelLoader {
public:
    std::vector<int> coinsAtNextLevel;  ///< the stored balance at each LoadNextLevel call
    std::vector<int> coinsAtReload;     ///< the stored balance at each ReloadCurrentLevel call

    LM::LevelLoadMethodAfterCompletion LevelLoadMethodAfterCompletion() const override { return {}; }
    LM::VirtualLevelIndexPersistence VirtualLevelIndexPersistence() const override { return {}; }
    bool IsLoading() const override { return false; }
    bool IsInRandomLevelMode() const override { return false; }
    int VirtualCurrentLevelIndex() const override { return 7; }
    int CurrentLevelIndex() const override { return 2; }
    bool HasFirstLevelOfTheSessionLoaded() const override { return true; }
    void SmartLoad() override {}
    void LoadFirstLevel() override {}
    void ReloadCurrentLevel() override;
    void LoadNextLevel() override;
    void LoadLevelWithIndex(int, std::optional<bool>) override {}

protected:
    void Init() override;
};

class FakeLevelDatabase final : public Brisklet::Tavoro::Common::ModuleManagement::Module,
                                public LM::ILevelDatabase {
public:
    int LevelCount() const override { return 5; }

protected:
    void InitSecondPass() override;
};

}  // namespace GameTest
