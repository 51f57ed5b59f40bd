/*
 * Decides whether this frame's press may start play, from a shared frame stamp and a raycast under
 * the pointer. A control that hides itself must set the stamp before the question is asked in that
 * frame.
 */
#include "game/screens/PlayStartBlocker.h"

#include <cstdint>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace Brisklet::Game {

namespace {

// Holds a frame number, so it needs no clearing: a press swallowed in frame 120 is refused only in
// frame 120.
int64_t swallowedFrame = -1;

bool UnderBlocker(const Engine::GameObject* hit) {
    for (const Engine::GameObject* go = hit; go;) {
        const auto* blocker = go->GetComponent<PlayStartBlocker>();
        // A disabled blocker does not end the search; one higher up can still block.
        if (blocker && blocker->isActiveAndEnabled()) return true;
        const Engine::Transform* parent = go->transform().parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
    return false;
}

}  // namespace

void PlayStartBlocker::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PlayStartBlocker>("PlayStartBlocker").Inherit<Engine::Behaviour>();
}

bool PlayStartBlocker::PressStartsPlay() {
    if (!Engine::Input::GetMouseButtonDown(0) || swallowedFrame == Engine::Time::frameCount()) return false;
    const Engine::EventSystem* events = Engine::EventSystem::current();
    return !events || !UnderBlocker(events->Raycast(Engine::Input::mousePosition()));
}

void PlayStartBlocker::SwallowPressThisFrame() {
    swallowedFrame = Engine::Time::frameCount();
}

}  // namespace Brisklet::Game
