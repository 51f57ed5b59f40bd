// What the store does with each kind of thing at its path: only regular files of its own are read and
// written; links are followed only to a regular file of this user (written through, the link kept);
// everything else is refused without opening it, moving it or creating anything beside it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/PrefsTestFiles.h"

namespace {

namespace fs = std::filesystem;
using PrefsPathKindsTest = PrefsTest::FolderTest;

// The tests place one kind of thing at the prefs path, open a store on it, change a value and
// save. For refused kinds they compare file type, inode and folder listing from before and after,
// so moving, replacing or adding anything would show. For accepted paths they check where the
// data, backups and temporary files end up and which permissions they get. This text is valid
// preferences data, so a refusal of a file holding it cannot be due to its content.
const char* const kSaved = R"({"version": 1, "values": {"Coin": {"int": 777}, "Level": {"int": 5}}})";

// Binding creates the socket file, and closing the descriptor does not remove it, so the store
// finds a socket at the path with nobody listening.
void MakeSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short of the array, so the path stays
    // terminated. A longer path would be cut.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// make builds the thing in an emptied folder, and says is the text expected right after the path
// in the error line. Kinds with needsRoot are passed over for other users.
struct Kind {
    const char* name;
    std::function<void(const fs::path& folder, const std::string& path)> make;
    const char* says;
    bool needsRoot = false;
};

TEST_F(PrefsPathKindsTest, AnythingButARegularFileOfItsOwnIsRefusedAndLeftAsItIs) {
    const std::vector<Kind> kinds = {
        {"directory", [](auto&, auto& p) { fs::create_directory(p); }, "is a directory"},
        {"FIFO (would block a read)", [](auto&, auto& p) { ::mkfifo(p.c_str(), 0600); }, "is a FIFO"},
        {"socket", [](auto&, auto& p) { MakeSocket(p); }, "is a socket"},
        {"link to a device", [](auto&, auto& p) { fs::create_symlink("/dev/null", p); },
         "is a link to a device"},
        {"link to a directory",
         [](auto& f, auto& p) {
             fs::create_directory(f / "sub");
             fs::create_symlink(f / "sub", p);
         },
         "is a link to a directory"},
        {"dangling link", [](auto& f, auto& p) { fs::create_symlink(f / "nowhere", p); },
         "is a link that leads nowhere"},
        {"link to a file of another user",
         [](auto& f, auto& p) {
             PrefsTest::WriteFile(f / "theirs.json", kSaved);
             ASSERT_EQ(::chown((f / "theirs.json").c_str(), PrefsTest::kOtherUser, PrefsTest::kOtherUser), 0);
             fs::create_symlink(f / "theirs.json", p);
         },
         "is a link to a file of another user", true},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Skipping the test here would end it for all kinds, so only this one is passed over.
        if (kind.needsRoot && ::geteuid() != 0) continue;
        fs::remove_all(folder);
        fs::create_directories(folder);
        kind.make(folder, path);
        std::vector<std::string> before = PrefsTest::Named(folder, "");
        struct stat was {};
        // lstat describes the link itself. With stat, a link replaced by a copy of its target
        // could go unnoticed, and a dangling link would fail.
        ASSERT_EQ(::lstat(path.c_str(), &was), 0);

        Engine::CaptureLogSink capture;
        Engine::PrefsStore store(path);
        EXPECT_TRUE(store.PathRefused());
        EXPECT_FALSE(store.HasKey("Coin"));
        // The wording is checked for each kind, so a refusal for the wrong reason fails too.
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, path + " " + kind.says));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "only in a regular file"));
        store.SetInt("Coin", 20);
        EXPECT_FALSE(store.Save());

        struct stat now {};
        ASSERT_EQ(::lstat(path.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode, was.st_mode);
        // The mode above holds type and permissions; the inode also catches something removed and
        // made again as the same kind.
        EXPECT_EQ(now.st_ino, was.st_ino);
        EXPECT_EQ(PrefsTest::Named(folder, ""), before);  // nothing moved aside, no lock, no temporary
        if (kind.needsRoot) {
            EXPECT_EQ(PrefsTest::ReadFile(folder / "theirs.json"), kSaved);
        }
    }
}

// This matters most when the tests run as root, who could really rename or replace the device. It
// uses the system path, so it needs no folder fixture.
TEST(PrefsSystemPath, TheNullDeviceIsNeitherRenamedNorReplaced) {
    Engine::CaptureLogSink capture;
    Engine::PrefsStore store("/dev/null");
    EXPECT_TRUE(store.PathRefused());
    store.SetInt("Coin", 1);
    EXPECT_FALSE(store.Save());
    struct stat info {};
    ASSERT_EQ(::lstat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_FALSE(fs::exists("/dev/null.corrupt-1"));
    EXPECT_FALSE(fs::exists("/dev/null.lock"));
}

TEST_F(PrefsPathKindsTest, ALinkToARegularFileOfTheUserIsWrittenThroughAndKept) {
    fs::create_directory(folder / "real");
    // The target has a folder and a file name of its own, which makes it visible whether files are
    // created beside the target or beside the link.
    const fs::path real = folder / "real" / "saved.json";
    PrefsTest::WriteFile(real, kSaved);
    fs::create_symlink(real, path);
    {
        Engine::PrefsStore store(path);
        EXPECT_EQ(store.GetInt("Coin"), 777);
        store.SetInt("Coin", 778);
        EXPECT_TRUE(store.Save());
    }
    ASSERT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::read_symlink(path), real);
    // Opening the target directly proves that the value went into it, not into a file that took
    // the link's place.
    EXPECT_EQ(Engine::PrefsStore(real.string()).GetInt("Coin"), 778);

    // A damaged file behind the link is copied aside; the link stays and the next save goes through it.
    PrefsTest::WriteFile(real, "{\"version\": 1, \"val");
    {
        Engine::PrefsStore store(path);
        EXPECT_EQ(store.SavingOff(), "");
        // The backup takes its name and folder from the target, saved.json in real, not from the
        // link.
        ASSERT_EQ(PrefsTest::Named(folder / "real", "saved.json.corrupt-").size(), 1u);
        store.SetInt("Level", 1);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(PrefsTest::ReadFile(folder / "real" / "saved.json.corrupt-1"), "{\"version\": 1, \"val");
    EXPECT_EQ(Engine::PrefsStore(path).GetInt("Level"), 1);
}

TEST_F(PrefsPathKindsTest, TemporaryFilesNeverFollowALinkAndLeftoversAreCleared) {
    // If a save opened one of the linked temporary names, its data would land in this file and
    // replace the text.
    const fs::path victim = folder / "victim.txt";
    PrefsTest::WriteFile(victim, "precious");
    fs::create_symlink(victim, path + ".tmp");
    fs::create_symlink(victim, path + ".tmp-AAAAAA");
    PrefsTest::WriteFile(path + ".tmp-BBBBBB", "left by a killed save");
    {
        Engine::PrefsStore store(path);
        EXPECT_FALSE(fs::exists(path + ".tmp-BBBBBB"));  // removed at open: this store holds the lock
        // Every round sets a new value, so each of the 20 saves really writes and has to find a
        // temporary name next to the planted links.
        for (int i = 0; i < 20; ++i) {
            store.SetInt("Coin", i);
            ASSERT_TRUE(store.Save());
        }
    }
    EXPECT_EQ(PrefsTest::ReadFile(victim), "precious");
    // Clearing leftovers removes the regular file but leaves the links in place.
    EXPECT_TRUE(fs::is_symlink(path + ".tmp"));
    EXPECT_TRUE(fs::is_symlink(path + ".tmp-AAAAAA"));
    EXPECT_EQ(Engine::PrefsStore(path).GetInt("Coin"), 19);
}

TEST_F(PrefsPathKindsTest, CreatedFoldersArePrivateAndFilesOwnerOnly) {
    // A known mask keeps the environment from hiding a mistake: under 022, default modes would
    // give folders 755 and files 644, so the 700 and 600 expected below must come from the store.
    // The mask belongs to the whole process and is put back before the checks.
    const mode_t oldMask = ::umask(022);
    const fs::path nested = folder / "data" / "HoneyVac";
    const std::string file = (nested / "prefs.json").string();
    {
        Engine::PrefsStore store(file);
        store.SetInt("Coin", 1);
        ASSERT_TRUE(store.Save());
    }
    ::umask(oldMask);
    // Masking with perms::all keeps the nine access bits and drops others, such as a set-group bit
    // inherited from the parent folder.
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(folder / "data"), fs::perms::owner_all);
    EXPECT_EQ(mode(nested), fs::perms::owner_all);
    EXPECT_EQ(mode(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(file + ".lock"), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
