#pragma once
// Saves the preferences store at the end of every frame that changed it, and at shutdown.
// Made by Preferences on the first change while a Runtime runs.
#include "engine/core/RuntimeService.h"

namespace Engine {

class PrefsFlushService final : public RuntimeService {
public:
    /// Saves when the frame changed something.
    void EndOfFrame() override;
    /// Saves whatever is unsaved.
    void Shutdown() override;
};

}  // namespace Engine
