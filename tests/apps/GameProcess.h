#pragma once
// Runs the built game executable in a process of its own, as a player would start it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace HoneyVac {

/// What a run of the executable gave.
struct GameProcessResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

/// Runs the game with args; prefix comes before the executable (by default: no display server). Without
/// --prefs the game keeps its preferences in a file of this test process, not the user's (another test
/// process holding that file would turn saving off).
inline GameProcessResult RunGame(const std::string& args,
                                 const std::string& prefix = "env -u DISPLAY -u WAYLAND_DISPLAY") {
    const std::string prefs = "/tmp/honeyvac_test_prefs_" + std::to_string(::getpid()) + "/prefs.json";
    const std::string command =
        "HONEY_PREFS_FILE=" + prefs + " " + prefix + " " + HONEYVAC_EXE + " " + args + " 2>&1";
    GameProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace HoneyVac
