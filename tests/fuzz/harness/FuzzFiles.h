#pragma once
// File helpers of the fuzz harnesses: a private scratch folder per process and whole-file reads and writes.
#include <filesystem>
#include <string>
#include <string_view>

namespace Tests {

class FuzzFiles {
public:
    /// A folder of this process below the temporary folder, created on first use, removed at exit.
    static const std::filesystem::path& Scratch();
    /// Replaces the file at path with bytes.
    static void Write(const std::filesystem::path& path, std::string_view bytes);
    /// The whole file at path ("" when it can't be read).
    static std::string Read(const std::filesystem::path& path);
    /// Removes every file in path's folder whose name starts with path's file name.
    static void RemoveStartingWith(const std::filesystem::path& path);
    /// The prefs store's newest backup of path ("" when there is none).
    static std::filesystem::path NewestBackup(const std::filesystem::path& path);
    /// Prints what went wrong and aborts (the fuzzer's crash).
    [[noreturn]] static void Fail(const std::string& what);
};

}  // namespace Tests
