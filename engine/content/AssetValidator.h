#pragma once
// Loads every object template, configuration asset and scene of an assets
// folder, plus its build list, and returns every error found (not just the
// first). tools/validate-assets runs it in CI.
//
//   Engine::ContentErrors errors = Engine::AssetValidator::Validate("assets");
//   for (const auto& e : errors) std::puts(e.ToString().c_str());
#include <string>

#include "engine/content/ContentError.h"

namespace Engine {

class AssetValidator {
public:
    /// Every error of every file below root; the global asset database is left open on root.
    static ContentErrors Validate(const std::string& root);
};

}  // namespace Engine
