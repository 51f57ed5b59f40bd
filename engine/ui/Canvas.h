#pragma once
// The root of a UI tree. A screen-space canvas covers the screen and scales its
// reference resolution to the real one; a world-space canvas is a plane placed by
// its Transform (its RectTransform gives the plane's size). Disabling the
// component hides its tree and takes it out of raycasts.
//
//   auto* canvas = GameObject::Create("Hud")->AddComponent<Engine::Canvas>();
//   canvas->referenceResolution = {1080, 1920};
//   canvas->sortingOrder = 10;                    // drawn above order 0
//   for (Canvas* c : Canvas::AllInDrawOrder()) c->ForEachGraphic([](Graphic& g) { ... });
//
// Draw order: root canvases by ascending sortingOrder, ties by the order they were
// enabled; inside a canvas, graphics in hierarchy pre-order (later is on top).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class TypeRegistry;

/// Where a canvas draws.
enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Behaviour {
public:
    /// Registers the component and its render mode enum with the type registry.
    static void RegisterType(TypeRegistry& registry);

    RenderMode renderMode = RenderMode::ScreenSpace;  ///< screen overlay or a plane in the world
    int sortingOrder = 0;                             ///< higher draws later, on top, and is hit first
    bool scaleWithScreenSize = true;                  ///< scale the reference resolution to the screen
    Vector2 referenceResolution{1080.0f, 1920.0f};    ///< design size of a screen canvas, in reference pixels
    float matchWidthOrHeight = 0.0f;  ///< 0 follows the width ratio, 1 the height ratio, between blends
    float constantScale = 1.0f;       ///< pixels per unit when not scaling with the screen

    /// Screen pixels per canvas unit (1 for world-space canvases).
    float scaleFactor() const;
    /// True when no ancestor carries a canvas.
    bool isRootCanvas() const;
    /// A point of a world-space canvas plane in world space.
    Vector3 PlaneToWorld(Vector2 planePoint) const;

    /// Enabled root canvases in draw order (bottom first); valid until a canvas is enabled or disabled.
    static const std::vector<Canvas*>& AllInDrawOrder();
    /// Whether this root canvas draws after (above) another: a higher sortingOrder, or at equal
    /// orders enabled later.
    bool DrawsAfter(const Canvas& other) const;

    /// Calls visit(Graphic&) for every enabled graphic of this tree in draw order (bottom first),
    /// skipping inactive objects and the trees of disabled nested canvases.
    template <class F>
    void ForEachGraphic(F&& visit) {
        Walk(gameObject(), visit);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    static void Walk(GameObject& object, F& visit);

    uint64_t _enableSerial = 0;
};

template <class F>
void Canvas::Walk(GameObject& object, F& visit) {
    if (!object.activeInHierarchy()) return;
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && !canvas->enabled()) return;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i));
        if (graphic && graphic->enabled()) visit(*graphic);
    }
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) Walk(transform.GetChild(i)->gameObject(), visit);
}

}  // namespace Engine
