// The game's executable: parses the flags and runs the App.
#include <cstdio>

#include "App.h"
#include "apps/honeyvac/core/BuildVersion.h"
#include "apps/honeyvac/core/StartChecks.h"

int main(int argc, char** argv) {
    const HoneyVac::CommandLine line = HoneyVac::CommandLine::Parse(argc, argv);
    switch (line.action) {
        // Bad flags exit with 2, the same status as a failed start check below; help and version
        // requests end with 0 before any path is checked.
        case HoneyVac::CommandLine::Action::Error:
            std::fprintf(stderr, "%s\n", line.message.c_str());
            return 2;
        case HoneyVac::CommandLine::Action::Help:
            std::fputs(HoneyVac::CommandLine::Usage().c_str(), stdout);
            return 0;
        case HoneyVac::CommandLine::Action::Version:
            std::printf("honeyvac %s\n", HoneyVac::BuildVersion());
            return 0;
        case HoneyVac::CommandLine::Action::Run:
            break;
    }
    // A copy that can be changed, because the check may shrink the window size and the App has to
    // get the capped values.
    HoneyVac::AppSettings settings = line.settings;
    if (const auto problem = HoneyVac::StartChecks::Problem(settings)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 2;
    }
    return HoneyVac::App(settings).Run();
}
