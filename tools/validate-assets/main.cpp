// validate-assets [ASSETS_DIR]: loads every object template, configuration
// asset and scene below ASSETS_DIR (default: assets), prints every error found
// and exits with 1 when there is any.
#include <cstdio>
#include <string>

#include "apps/common/ContentTypes.h"
#include "engine/content/AssetValidator.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
        std::puts("usage: validate-assets [ASSETS_DIR]");
        return argc > 2 ? 2 : 0;
    }
    std::string root = argc == 2 ? argv[1] : "assets";
    HoneyVac::RegisterAllContentTypes();
    Engine::Log::SetConsoleEnabled(false);  // errors are printed below, once each
    Engine::ContentErrors errors = Engine::AssetValidator::Validate(root);
    for (const Engine::ContentError& error : errors) std::printf("%s\n", error.ToString().c_str());
    std::printf("validate-assets: %s: %zu error%s\n", root.c_str(), errors.size(),
                errors.size() == 1 ? "" : "s");
    return errors.empty() ? 0 : 1;
}
