/*
 * Checks how the data and config folders follow from environment variables and the product's name
 * and prefix. Each folder test sets up a known environment through Environment, sets a product and
 * compares the resulting paths. Both are state of the whole process, so Environment restores the
 * variables when it goes out of scope and the fixture restores the product after each test.
 */
#include "engine/core/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Application.h"

namespace {

using Engine::UserFolders;

// A test may only set variables listed here: the destructor clears just these, so any other would
// stay set for later tests.
constexpr const char* FolderVariables[] = {"HOME",           "XDG_DATA_HOME",    "XDG_CONFIG_HOME",
                                           "HONEY_DATA_DIR", "HONEY_CONFIG_DIR", "OTHER_DATA_DIR"};

// Sets the variables a case names and clears the others folders are read from; restores them after.
class Environment {
public:
    // An empty value is still set, as an empty string, which is not the same as leaving the name
    // out of the map.
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : FolderVariables) {
            if (const char* old = std::getenv(name)) _saved[name] = old;
            ::unsetenv(name);
        }
        for (const auto& [name, value] : values) ::setenv(name.c_str(), value.c_str(), 1);
    }
    // Clears first, so a variable that didn't exist before is gone again and doesn't keep the
    // test's value.
    ~Environment() {
        for (const char* name : FolderVariables) ::unsetenv(name);
        for (const auto& [name, value] : _saved) ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::map<std::string, std::string> _saved;
};

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::string data;
    std::string config;
};

// Also used with TEST_F, where there is no parameter, so SetUp and TearDown must not call
// GetParam().
class UserFoldersTest : public ::testing::TestWithParam<FolderCase> {
protected:
    void TearDown() override { Engine::Application::SetProduct(_name, _prefix); }

private:
    // Read while the fixture is constructed, before the test body can change the product.
    std::string _name = Engine::Application::productName();
    std::string _prefix = Engine::Application::environmentPrefix();
};

TEST_P(UserFoldersTest, TheOverrideThenXdgThenHomeNameTheFolders) {
    const FolderCase& c = GetParam();
    Engine::Application::SetProduct("Bumble", "HONEY");
    // Needs a name: an unnamed temporary would restore the variables at the end of this statement.
    const Environment environment(c.environment);
    EXPECT_EQ(UserFolders::DataFolder(), c.data);
    EXPECT_EQ(UserFolders::ConfigFolder(), c.config);
}

// An XDG value is a parent folder that gets the product's name appended, "/d" giving "/d/Bumble",
// while an override such as "/mine" is the complete folder. Without HOME the path starts at ".".
INSTANTIATE_TEST_SUITE_P(
    Folders, UserFoldersTest,
    ::testing::Values(
        FolderCase{"Home", {{"HOME", "/home/p"}}, "/home/p/.local/share/Bumble", "/home/p/.config/Bumble"},
        FolderCase{"NoHome", {}, "./.local/share/Bumble", "./.config/Bumble"},
        FolderCase{"Xdg",
                   {{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
                   "/d/Bumble",
                   "/c/Bumble"},
        FolderCase{"Overrides",
                   {{"XDG_DATA_HOME", "/d"}, {"HONEY_DATA_DIR", "/mine"}, {"HONEY_CONFIG_DIR", "/conf"}},
                   "/mine",
                   "/conf"},
        FolderCase{"EmptyValuesAreUnset",
                   {{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}, {"HONEY_DATA_DIR", ""}},
                   "/home/p/.local/share/Bumble",
                   "/home/p/.config/Bumble"}),
    [](const ::testing::TestParamInfo<FolderCase>& folders) { return std::string(folders.param.name); });

TEST_F(UserFoldersTest, OnlyTheProductsOwnPrefixOverrides) {
    const Environment environment(
        {{"HOME", "/home/p"}, {"HONEY_DATA_DIR", "/mine"}, {"OTHER_DATA_DIR", "/o"}});
    Engine::Application::SetProduct("Other", "OTHER");
    EXPECT_EQ(UserFolders::DataFolder(), "/o");
    Engine::Application::SetProduct("Plain", "");
    // With an empty prefix no override applies, although two such variables are still set, and the
    // path falls back to HOME.
    EXPECT_EQ(UserFolders::DataFolder(), "/home/p/.local/share/Plain");
    EXPECT_EQ(UserFolders::Override("DATA_DIR"), "");
}

// As a reset keeps the product, the fixture has to put the old one back itself.
TEST_F(UserFoldersTest, TheProductOutlivesAReset) {
    Engine::Application::SetProduct("Bumble", "HONEY");
    Engine::Application::ResetForTests();
    EXPECT_EQ(Engine::Application::productName(), "Bumble");
    EXPECT_EQ(Engine::Application::environmentPrefix(), "HONEY");
}

}  // namespace
