/*
 * Pins how the coin balance is stored: an integer under the bare key "Coin" that reads 0 while
 * unset and can be read back through Preferences, tested on a fresh temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/Preferences.h"
#include "game/prefs/PrefsEntries.h"

TEST(CoinEntry, UnprefixedKeyDefaultingToZero) {
    const auto path = (std::filesystem::temp_directory_path() / "honey_game_prefs.json").string();
    std::filesystem::remove(path);
    Engine::Preferences::SetFilePath(path);
    const auto& coin = Brisklet::Game::PrefsEntries::Coin;
    EXPECT_EQ(coin.Key(), "Coin");
    EXPECT_FALSE(coin.HasValue());
    EXPECT_EQ(coin.Value(), 0);
    coin.SetValue(coin.Value() + 15);
    EXPECT_EQ(Engine::Preferences::GetInt("Coin"), 15);
    Engine::Preferences::DeleteAll();
}
