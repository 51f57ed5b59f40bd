/*
 * Records the stored coin balance at each request for the next or the same level, and registers
 * the loader with the level locator in Init and the database in the later InitSecondPass.
 */
#include "tests/game/support/FakeLevelServices.h"

#include "framework/levels/LevelServiceLocator.h"
#include "game/prefs/PrefsEntries.h"

namespace GameTest {

using Brisklet::Game::PrefsEntries;
using LM::LevelServiceLocator;

void FakeLevelLoader::ReloadCurrentLevel() {
    coinsAtReload.push_back(PrefsEntries::Coin.Value());
}

void FakeLevelLoader::LoadNextLevel() {
    coinsAtNextLevel.push_back(PrefsEntries::Coin.Value());
}

void FakeLevelLoader::Init() {
    LevelServiceLocator::Instance().RegisterActiveLoader(this);
}

void FakeLevelDatabase::InitSecondPass() {
    LevelServiceLocator::Instance().RegisterActiveDatabase(this);
}

}  // namespace GameTest
