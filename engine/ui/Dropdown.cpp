/*
 * Shows the selected option in a caption and builds a temporary list of buttons when clicked. Show
 * creates the list under the root canvas, AddItem fills in one row per option, and a row's click
 * closes the list and then goes through SetValue, which notifies the listeners. The _list
 * reference is what tells open from closed. Code that changes the options must keep _value within
 * them, since the caption is read by that index.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Anchors and pivot all sit at the parent's lower-left corner, so position is the plain offset of
// the object's own lower-left corner.
RectTransform* Place(GameObject& object, Vector2 position, Vector2 size) {
    auto* rt = object.AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = Vector2::Zero();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

// Climbs to the top without stopping at the first canvas, so the outermost one wins and the list
// is laid over the whole tree.
Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace

int Dropdown::Clamped(int index) const {
    // The empty case must be split off: std::clamp with an upper bound of -1 below the lower bound
    // 0 is undefined.
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    int previous = _value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) is held at 2 and
    // notifies nobody.
    if (_value == previous) return;
    onValueChangedCalls.Invoke(_value);
    onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Clamped(index);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (TextLabel* caption = captionText.get())
        caption->text = options.empty() ? std::string() : options[_value];
}

void Dropdown::Start() {
    // A value loaded from content has not passed through a setter, so it is clamped and shown
    // here, without notifying.
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    // The list hangs under the canvas, not under this object, so it would stay open if it were not
    // closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::Show() {
    Canvas* canvas = RootCanvasOf(gameObject());
    if (IsExpanded() || !canvas || options.empty()) return;
    // A clear layer over the whole canvas closes the list when anything but an option is clicked.
    GameObject* list = GameObject::Create("Dropdown List", &canvas->transform());
    auto* layer = list->AddComponent<RectTransform>();
    layer->anchorMin = Vector2::Zero();
    layer->anchorMax = Vector2::One();
    layer->sizeDelta = Vector2::Zero();
    list->AddComponent<Image>()->color = Color::Clear();
    Ref<Dropdown> self = this;
    list->AddComponent<Button>()->onClick.AddListener([self] {
        if (Dropdown* d = self.get()) d->Hide();
    });
    _list = list;
    Rect own = RectTransform::ScreenRectOf(gameObject());
    Vector2 scale = RectTransform::ScreenScaleOf(*list);
    // Rows are in canvas units and the rect in screen pixels, hence the scale. Three rows of 80 at
    // scale 0.5 need 120 pixels; with the dropdown's bottom edge at 100 that leaves -20, so the
    // list opens above.
    bool below = own.y - itemHeight * scale.y * static_cast<float>(options.size()) >= 0.0f;
    // Rows are children of the clear layer, so they draw over it and are hit before it.
    for (int i = 0; i < static_cast<int>(options.size()); ++i) AddItem(*list, i, own, scale, below);
}

void Dropdown::AddItem(GameObject& list, int index, Rect dropdownRect, Vector2 scale, bool below) {
    // Option 0 is the top row either way. With three options the rows below are -1, -2, -3 from
    // the bottom edge, and above they are 2, 1, 0 from the top edge.
    float row = below ? -static_cast<float>(index + 1)
                      : static_cast<float>(static_cast<int>(options.size()) - index - 1);
    float baseY = below ? dropdownRect.y : dropdownRect.y + dropdownRect.height;
    GameObject* item = GameObject::Create("Item " + options[index], &list.transform());
    Place(*item, {dropdownRect.x / scale.x, baseY / scale.y + row * itemHeight},
          {dropdownRect.width / scale.x, itemHeight});
    item->AddComponent<Image>();
    Ref<Dropdown> self = this;
    item->AddComponent<Button>()->onClick.AddListener([self, index] {
        Dropdown* d = self.get();
        if (!d) return;
        // Closing first lets the listeners see a closed list. The row's button survives its own
        // click because the list is freed later.
        d->Hide();
        d->SetValue(index);
    });
    GameObject* label = GameObject::Create("Label", &item->transform());
    Place(*label, Vector2::Zero(), {dropdownRect.width / scale.x, itemHeight});
    auto* text = label->AddComponent<TextLabel>();
    text->text = options[index];
    text->color = Color::Black();
    text->raycastTarget = false;
    if (TextLabel* caption = captionText.get()) text->fontSize = caption->fontSize;
}

void Dropdown::Hide() {
    GameObject* list = _list.get();
    if (!list) return;
    // Cleared before the object goes, so IsExpanded is already false and a second Hide does
    // nothing.
    _list = nullptr;
    list->SetActive(false);  // out of raycasts at once; freed at the end of the frame
    Object::Destroy(list);
}

void Dropdown::RegisterType(TypeRegistry& registry) {
    registry.Component<Dropdown>("Dropdown")
        .Inherit<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::_value)
        .Field("captionText", &Dropdown::captionText)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("onValueChanged", &Dropdown::onValueChangedCalls)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

}  // namespace Engine
