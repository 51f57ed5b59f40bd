/*
 * Keeps the enabled canvases in one process-wide list and works out their scale and stacking
 * order. OnEnable adds a canvas with a fresh serial number and OnDisable removes it;
 * AllInDrawOrder filters that list down to the roots and sorts it on each call, so changes to
 * sortingOrder or parenting show up at the next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/math/Scalar.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {

struct CanvasList {
    std::vector<Canvas*> enabled;  // in enable order
    std::vector<Canvas*> drawOrder;
    uint64_t nextSerial = 1;
};

CanvasList& List() {
    static CanvasList list;
    return list;
}

}  // namespace

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    if (!scaleWithScreenSize) return constantScale;
    // A zero or negative reference side has no usable ratio or logarithm, so the scale falls back
    // to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel out: a width ratio of 2 and a height ratio
    // of 0.5 at match 0.5 give logs 1 and -1, blend 0 and scale 1, where a plain average would
    // give 1.25.
    return std::exp2(Scalar::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // The search starts at the parent, so the canvas does not find itself.
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Vector3 Canvas::PlaneToWorld(Vector2 planePoint) const {
    return transform().TransformPoint({planePoint.x, planePoint.y, 0.0f});
}

const std::vector<Canvas*>& Canvas::AllInDrawOrder() {
    CanvasList& list = List();
    list.drawOrder.clear();
    for (Canvas* canvas : list.enabled)
        if (canvas->isRootCanvas()) list.drawOrder.push_back(canvas);
    std::sort(list.drawOrder.begin(), list.drawOrder.end(),
              [](const Canvas* a, const Canvas* b) { return b->DrawsAfter(*a); });
    return list.drawOrder;
}

bool Canvas::DrawsAfter(const Canvas& other) const {
    if (sortingOrder != other.sortingOrder) return sortingOrder > other.sortingOrder;
    // Serials are unique among enabled canvases, so the sort has no ties; enabling a canvas again
    // puts it above others of equal order.
    return _enableSerial > other._enableSerial;
}

void Canvas::OnEnable() {
    CanvasList& list = List();
    _enableSerial = list.nextSerial++;
    list.enabled.push_back(this);
    // Room for every enabled canvas is set aside here, so refilling the list in AllInDrawOrder
    // does not allocate.
    list.drawOrder.reserve(list.enabled.size());
    if (Runtime* runtime = Runtime::Current()) runtime->Service<EventSystem>();
}

void Canvas::OnDisable() {
    auto& enabled = List().enabled;
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
}

void Canvas::RegisterType(TypeRegistry& registry) {
    registry.Enum<RenderMode>(
        "RenderMode", {{"ScreenSpace", RenderMode::ScreenSpace}, {"WorldSpace", RenderMode::WorldSpace}});
    registry.Component<Canvas>("Canvas")
        .Inherit<Behaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("constantScale", &Canvas::constantScale);
}

}  // namespace Engine
