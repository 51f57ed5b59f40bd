/*
 * Turns the frame's pointer states into enter, exit, down, drag, up and click calls on UI objects.
 * BeforeUpdate goes through the tracks, one per pointer slot; Raycast finds the topmost graphic
 * under a point, and the search for a handler climbs from there. A track remembers the targets
 * chosen at the press, so drag and up reach them wherever the pointer has moved since. Raycast
 * must agree with the order in which Canvas visits graphics, so a change to one needs the same
 * change in the other.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/ComponentIndex.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

namespace {

GameObject* ParentOf(GameObject* object) {
    Transform* parent = object->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

bool Listens(Component* component) {
    Behaviour* behaviour = component->AsBehaviour();
    // A component that is not a Behaviour has no enabled state of its own, so its object's
    // activity decides.
    return behaviour ? behaviour->isActiveAndEnabled() : component->gameObject().activeInHierarchy();
}

template <class H>
bool HasHandler(const GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (dynamic_cast<H*>(component) && Listens(component)) return true;
    }
    return false;
}

// The first object from `from` upwards with an active handler of type H.
template <class H>
GameObject* FindTarget(GameObject* from) {
    for (GameObject* go = from; go; go = ParentOf(go))
        if (HasHandler<H>(*go)) return go;
    return nullptr;
}

// Calls call(handler) on every active H of the target; handlers may destroy things.
template <class H, class F>
void Send(const Ref<GameObject>& target, F&& call) {
    // The target and its component count are looked up again on each turn, since the previous
    // handler may have destroyed the object or removed components.
    for (size_t i = 0;; ++i) {
        GameObject* go = target.get();
        if (!go || i >= go->componentCount()) return;
        Component* component = go->GetComponentAt(i);
        H* handler = dynamic_cast<H*>(component);
        if (handler && Listens(component)) call(*handler);
    }
}

bool IsSelfOrAncestor(GameObject* ancestor, GameObject* object) {
    for (GameObject* go = object; go; go = ParentOf(go))
        if (go == ancestor) return true;
    return false;
}

// The root canvas whose drawing visits the graphic, or nullptr when none does: the topmost canvas
// above it, enabled and in screen space, with no disabled canvas on the way.
const Canvas* DrawingCanvas(const Graphic& graphic) {
    const Canvas* root = nullptr;
    for (GameObject* go = &graphic.gameObject(); go; go = ParentOf(go)) {
        const Canvas* canvas = go->GetComponent<Canvas>();
        if (!canvas) continue;
        // A disabled canvas at any level hides what is below it, just as Canvas::Walk stops there.
        if (!canvas->enabled()) return nullptr;
        root = canvas;
    }
    return root && root->renderMode == RenderMode::ScreenSpace ? root : nullptr;
}

int DepthOf(GameObject* object) {
    int depth = 0;
    for (GameObject* go = ParentOf(object); go; go = ParentOf(go)) ++depth;
    return depth;
}

size_t ComponentSlot(const Component& component) {
    const GameObject& object = component.gameObject();
    size_t i = 0;
    while (i < object.componentCount() && object.GetComponentAt(i) != &component) ++i;
    return i;
}

// Whether a draws after (on top of) b, two graphics of one canvas tree: objects in hierarchy
// pre-order, the components of one object in their order.
bool DrawsAfter(const Graphic& a, const Graphic& b) {
    GameObject* x = &a.gameObject();
    GameObject* y = &b.gameObject();
    if (x == y) return ComponentSlot(a) > ComponentSlot(b);
    const int depthA = DepthOf(x);
    const int depthB = DepthOf(y);
    // Lifts the deeper object until both are at one depth: with depths 5 and 3, x climbs two
    // levels and y stays.
    for (int d = depthA; d > depthB; --d) x = ParentOf(x);
    for (int d = depthB; d > depthA; --d) y = ParentOf(y);
    if (x == y) return depthA > depthB;  // one is an ancestor of the other: its descendant draws later
    // Climbs in step until both are children of the same parent; their sibling order then decides
    // for the whole branches.
    while (ParentOf(x) != ParentOf(y)) {
        x = ParentOf(x);
        y = ParentOf(y);
    }
    return x->transform().GetSiblingIndex() > y->transform().GetSiblingIndex();
}

}  // namespace

EventSystem::EventSystem() {
    for (Track& track : _tracks) track.data = PointerEventData(this);
}

EventSystem* EventSystem::current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->FindService<EventSystem>() : nullptr;
}

GameObject* EventSystem::Raycast(Vector2 screenPosition) const {
    // Graphics come from their type's list, so a raycast touches no object without one; the walk
    // up to the canvas and the draw-order comparison are made only for graphics under the point.
    const Graphic* top = nullptr;
    const Canvas* topCanvas = nullptr;
    for (const ComponentIndex::Member& member : ComponentIndex::Members(ComponentIndex::IdOf<Graphic>())) {
        if (!member.component) continue;
        const auto* graphic = static_cast<const Graphic*>(member.typed);
        if (!graphic->raycastTarget || !graphic->enabled() || !graphic->gameObject().activeInHierarchy() ||
            !graphic->IsRaycastLocationValid(screenPosition))
            continue;
        const Canvas* canvas = DrawingCanvas(*graphic);
        if (!canvas || !CanvasGroup::BlocksRaycasts(graphic->gameObject())) continue;
        // Within one canvas tree the hierarchy decides; between trees the canvases do, so a
        // graphic under sortingOrder 10 beats one under 0 however deep either lies.
        const bool above =
            !top || (canvas == topCanvas ? DrawsAfter(*graphic, *top) : canvas->DrawsAfter(*topCanvas));
        if (!above) continue;
        top = graphic;
        topCanvas = canvas;
    }
    return top ? &top->gameObject() : nullptr;
}

void EventSystem::BeforeUpdate() {
    const auto& pointers = Input::pointers();
    for (size_t i = 0; i < _tracks.size(); ++i) {
        const PointerState& pointer = pointers[i];
        Track& track = _tracks[i];
        // The slot now belongs to another pointer. The old press and hover are dropped without up
        // or exit calls, so they cannot leak into the new one.
        if (track.data.pointerId != pointer.id) Forget(track);
        track.data.pointerId = pointer.id;
        // Press, drag and release are handled in this order so that a tap that starts and ends
        // within one frame still gets its down, up and click. Press stores the press position, so
        // movement later in that frame counts as a drag.
        if (pointer.pressedThisFrame) Press(track, pointer);
        if (track.down && pointer.position != track.data.position) Drag(track, pointer.position);
        if (track.down && pointer.releasedThisFrame) Release(track, pointer.position);
        bool located = pointer.pressed || pointer.id == 0;  // a finger only while it touches
        // For a lifted finger the null object makes Hover send exits to what it was over. Pointer
        // 0 goes on hovering without being pressed.
        Hover(track, located ? Raycast(pointer.position) : nullptr);
        track.data.position = pointer.position;
    }
}

void EventSystem::Shutdown() {
    for (Track& track : _tracks) Forget(track);
}

void EventSystem::Press(Track& track, const PointerState& pointer) {
    PointerEventData& data = track.data;
    data.position = data.pressPosition = pointer.pressPosition;
    data.delta = Vector2::Zero();
    GameObject* hit = Raycast(pointer.pressPosition);
    // Hovering comes first, so an object hears enter before down even when the pointer lands
    // straight on it.
    Hover(track, hit);
    // The three searches start from the same hit but may end on different objects: pressing a
    // child that handles clicks inside a panel that handles drags gives the child the click and
    // the panel the drags.
    GameObject* downTarget = FindTarget<IPointerDownHandler>(hit);
    track.click = FindTarget<IPointerClickHandler>(hit);
    track.drag = FindTarget<IDragHandler>(hit);
    // With no down handler the click target takes the press role, so it is the one that receives
    // the up call.
    track.press = downTarget ? Ref<GameObject>(downTarget) : track.click;
    track.down = true;
    data.pointerPress = track.press;
    Send<IPointerDownHandler>(track.press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Drag(Track& track, Vector2 position) {
    PointerEventData& data = track.data;
    // Must be computed before the stored position is overwritten: moving from (100, 50) to (104,
    // 47) gives (4, -3).
    data.delta = position - data.position;
    data.position = position;
    Send<IDragHandler>(track.drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Track& track, Vector2 position) {
    PointerEventData& data = track.data;
    data.position = position;
    GameObject* hit = Raycast(position);
    data.pointerCurrent = hit;
    // The targets are copied and the track is cleared before any handler runs, so the press is
    // already over from the track's point of view while they are called.
    Ref<GameObject> click = track.click;
    Ref<GameObject> press = track.press;
    track.down = false;
    track.press = track.drag = track.click = nullptr;
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The up handler may have destroyed the click target, so it is tested again. The nearest click
    // handler under the release must be the one found at the press: sliding from a button's label
    // to its image still clicks, sliding off it does not.
    if (click && FindTarget<IPointerClickHandler>(hit) == click.get())
        Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.pointerPress = nullptr;
}

void EventSystem::Hover(Track& track, GameObject* object) {
    GameObject* old = track.hover.get();
    track.data.pointerCurrent = object;
    if (old == object) return;
    track.hover = object;
    // Finds the nearest ancestor shared by the old and new objects; it stays hovered and hears
    // nothing. Moving from child B to child C of panel A sends exit to B and enter to C, and none
    // to A. With a null new object the climb runs off the top, so the whole old chain gets exits.
    GameObject* common = old;
    while (common && !IsSelfOrAncestor(common, object)) common = ParentOf(common);
    // Cursors are refs: a handler may destroy what it is told about.
    for (Ref<GameObject> go = old; go && go != common; go = ParentOf(go.get()))
        Send<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(track.data); });
    for (Ref<GameObject> go = object; go && go != common; go = ParentOf(go.get()))
        Send<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(track.data); });
}

// Sends no events; it just lets go of the targets, which suits both shutdown and a slot that
// changes pointers.
void EventSystem::Forget(Track& track) {
    track.down = false;
    track.press = track.drag = track.click = track.hover = nullptr;
    track.data.pointerPress = track.data.pointerCurrent = nullptr;
}

}  // namespace Engine
