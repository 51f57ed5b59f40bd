#pragma once
// A headless runtime with one screen canvas at scale 1 (the default 1080x1920
// screen and reference resolution), and helpers that build elements and feed
// pointers through Input, as the platform layer does.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace HoneyTest {

class UiFixture : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 0.02f}};
    Engine::Canvas* canvas = nullptr;

    void SetUp() override {
        Engine::Screen::Reset();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override { Engine::Screen::Reset(); }

    static Engine::Canvas* MakeCanvas(const char* name, int sortingOrder = 0) {
        auto* c = Engine::GameObject::Create(name)->AddComponent<Engine::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    /// An element with a T placed at rect (canvas units, bottom-left origin) inside parent.
    template <class T = Engine::Image>
    static T* Make(const char* name, Engine::Component* parent, Engine::Rect rect) {
        Engine::GameObject* go = Engine::GameObject::Create(name, &parent->transform());
        auto* rt = go->AddComponent<Engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = rect.min();
        rt->sizeDelta = rect.size();
        return go->AddComponent<T>();
    }

    void Press(int id, Engine::Vector2 at) {
        Engine::Input::FeedPointerDown(id, at);
        runtime.Step();
    }
    void Move(int id, Engine::Vector2 to) {
        Engine::Input::FeedPointerMove(id, to);
        runtime.Step();
    }
    void Release(int id, Engine::Vector2 at) {
        Engine::Input::FeedPointerUp(id, at);
        runtime.Step();
    }
    void Tap(int id, Engine::Vector2 at) {
        Press(id, at);
        Release(id, at);
    }
};

}  // namespace HoneyTest
