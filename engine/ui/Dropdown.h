#pragma once
// A control that shows one of several text options and lets the player pick
// another. A click opens a list of the options under it (over it when there is
// no room below) on top of its canvas; a click on an option selects it, a click
// anywhere else closes the list.
//
//   dropdown->AddOptions({"1", "2", "3"});
//   dropdown->onValueChanged.AddListener([](int index) { ... });
//   const std::string& chosen = dropdown->options[dropdown->value()];
#include <string>
#include <vector>

#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class TypeRegistry;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    std::vector<std::string> options;  ///< the option texts, in list order
    Ref<TextLabel> captionText;        ///< shows the selected option's text
    float itemHeight = 80.0f;          ///< height of one row of the open list, in canvas units
    UIEvent<int> onValueChanged;  ///< listeners from code, called with the new index when the value changes
    EventList<int> onValueChangedCalls;  ///< the calls wired in content (field "onValueChanged"), made first

    /// Index of the selected option (0 when there are none).
    int value() const { return _value; }
    /// Selects index (held within the options) and notifies when it changed.
    void SetValue(int index);
    /// Selects index without notifying.
    void SetValueWithoutNotify(int index);
    /// Appends options and refreshes the caption.
    void AddOptions(const std::vector<std::string>& texts);
    /// Removes every option; the value becomes 0.
    void ClearOptions();
    /// Writes the selected option's text to the caption.
    void RefreshShownValue();
    /// Opens the list.
    void Show();
    /// Closes the list.
    void Hide();
    /// True while the list is open.
    bool IsExpanded() const { return static_cast<bool>(_list); }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    int Clamped(int index) const;
    void AddItem(GameObject& list, int index, Rect dropdownRect, Vector2 scale, bool below);

    int _value = 0;
    Ref<GameObject> _list;
};

}  // namespace Engine
