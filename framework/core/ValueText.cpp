/*
 * Appends an engine object's name to the caller's string; null adds nothing.
 */
#include "framework/core/ValueText.h"

namespace Brisklet::Tavoro::Common::Core {

void AppendObjectText(std::string& out, const Engine::Object* object) {
    if (object) out += object->name();
}

}  // namespace Brisklet::Tavoro::Common::Core
