/*
 * Does the harnesses' file work with std::filesystem and fstreams. The folder lives in a
 * function-local static, so the first Scratch() call empties and creates it and a normal exit
 * removes it. Fail() ends in abort(), which runs no static destructors, so a failing run leaves
 * its files on disk.
 */
#include "tests/fuzz/harness/FuzzFiles.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Tests {

namespace fs = std::filesystem;

namespace {

struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("honey_fuzz_" + std::to_string(::getpid()));
    ScratchFolder() {
        // Process ids get reused, so an earlier run's folder may still be there with its files.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        // With an error_code a failed removal is ignored; the throwing overload would terminate
        // from a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

const fs::path& FuzzFiles::Scratch() {
    static ScratchFolder folder;
    return folder.path;
}

void FuzzFiles::Write(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write " + path.string());
}

std::string FuzzFiles::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void FuzzFiles::RemoveStartingWith(const fs::path& path) {
    const std::string prefix = path.filename().string();
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path());
}

fs::path FuzzFiles::NewestBackup(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".corrupt-";
    fs::path newest;
    long highest = 0;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // Compared as numbers, so "corrupt-10" beats "corrupt-9". A suffix without digits gives 0
        // and is not picked.
        const long number = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (number > highest) {
            highest = number;
            newest = entry.path();
        }
    }
    return newest;
}

void FuzzFiles::Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz harness: %s\n", what.c_str());
    std::abort();
}

}  // namespace Tests
