#pragma once
// The UI pass over the render tests' frame: screen canvases of one canvas unit per pixel, elements
// placed by rect, and the drawn colours read back in canvas coordinates.
#include "RenderFixture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {

// Canvases over the 90 x 160 test frame at one canvas unit per pixel.
class UiPassFixture : public RenderFixture {
protected:
    static constexpr Color Ink{0.9f, 0.2f, 0.6f, 1.0f};
    Runtime runtime;
    CanvasRenderer renderer;
    UiPass ui;

    void SetUp() override {
        RenderFixture::SetUp();
        Screen::SetSize(Width, Height);
    }
    void TearDown() override { Screen::Reset(); }

    static Canvas* MakeCanvas(int sortingOrder = 0, RenderMode mode = RenderMode::ScreenSpace) {
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->scaleWithScreenSize = false;
        canvas->sortingOrder = sortingOrder;
        canvas->renderMode = mode;
        return canvas;
    }
    // An element with a T at rect (pixels from the bottom-left) inside parent.
    template <class T = Image>
    static T* Make(Component* parent, Rect rect, Color color = Ink) {
        GameObject* go = GameObject::Create("Element", &parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = rect.min();
        rt->sizeDelta = rect.size();
        T* graphic = go->AddComponent<T>();
        graphic->color = color;
        return graphic;
    }
    void Draw(const RenderView* view = nullptr) {
        BeginFrame();
        ui.Draw(renderer, view, Width, Height);
        EndFrame();
    }
    // Colour at canvas coordinates (y up from the bottom).
    Color At(int x, int y) const { return shot.GetPixel(x, Height - 1 - y); }
    bool Inked(int x, int y, Color c = Ink) const {
        return CountNear(c, x, Height - 1 - y, x + 1, Height - y) == 1;
    }
};

}  // namespace Engine
