#pragma once
// A selectable that calls its click listeners when a pointer goes down and up on
// it while it is interactable: first the calls wired in content, then the
// listeners added from code.
//
//   button->onClick.AddListener<&DieCanvas::OnTryAgainButtonClicked>(this);
//   In content: "onClick": [{"target": "#panel/GameCanvas", "method": "PlayerChangeSizeButton"}]
#include "engine/content/EventList.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class TypeRegistry;

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    UIEvent<> onClick;         ///< listeners from code, called on every accepted click
    EventList<> onClickCalls;  ///< the calls wired in content (field "onClick"), made before the listeners

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
