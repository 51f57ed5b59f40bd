#pragma once
// A full-screen drag area carrying a SinglePointerRunnerInputHandler on a 160
// dpi screen, and listeners that write what they are told into one shared log,
// each line prefixed with the listener's name. Pointers are fed through Input,
// so every notification comes from the event system.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/input/SinglePointerRunnerInputHandler.h"
#include "tests/engine/ui/UiFixture.h"

namespace HoneyTest {

class RecordingListener : public Engine::Behaviour,
                          public Brisklet::Common::Input::ISinglePointerRunnerInputListener {
public:
    std::vector<std::string>* log = nullptr;
    std::string label;

    void OnInputStart() override { log->push_back(label + " start"); }
    void OnDrag(Engine::Vector2 d) override {
        log->push_back(label + " drag " + Format(d.x) + "," + Format(d.y));
    }
    void OnInputEnd() override { log->push_back(label + " end"); }

private:
    static std::string Format(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
        return text;
    }
};

class InputFixture : public UiFixture {
protected:
    Brisklet::Common::Input::SinglePointerRunnerInputHandler* handler = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        UiFixture::SetUp();
        Engine::Screen::SetDpi(160.0f);
        auto* area = Make("DragArea", canvas, {0, 0, 1080, 1920});
        handler = area->gameObject().AddComponent<Brisklet::Common::Input::SinglePointerRunnerInputHandler>();
    }

    /// A recording listener on an object of its own, added to the handler.
    template <class L = RecordingListener>
    L* Listener(const char* label) {
        auto* listener = Engine::GameObject::Create(label)->AddComponent<L>();
        listener->log = &log;
        listener->label = label;
        handler->AddListener(listener);
        return listener;
    }
    /// The log since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

}  // namespace HoneyTest
