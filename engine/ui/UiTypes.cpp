/*
 * Describes the UI enums, components and colour record to the type registry, pairing each
 * registered name with a C++ constant, member or method. RegisterUiTypes is the entry point: it
 * runs the enum and layout helpers first, then adds the drawing and control types itself. Base
 * types are registered ahead of the types that inherit them, and enums and records ahead of the
 * components whose fields use them, so a new entry belongs after the types it builds on.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

namespace {

// These enums are the types of component fields registered further down. SelectionState is absent
// because a selectable computes it on demand and stores no such field.
void RegisterEnums(TypeRegistry& registry) {
    registry.Enum<RenderMode>(
        "RenderMode", {{"ScreenSpace", RenderMode::ScreenSpace}, {"WorldSpace", RenderMode::WorldSpace}});
    registry.Enum<ImageShape>("ImageShape", {{"Rectangle", ImageShape::Rectangle},
                                             {"RoundedRectangle", ImageShape::RoundedRectangle},
                                             {"Circle", ImageShape::Circle},
                                             {"Ring", ImageShape::Ring},
                                             {"Coin", ImageShape::Coin},
                                             {"Heart", ImageShape::Heart}});
    registry.Enum<ImageType>("ImageType", {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
    registry.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial360", FillMethod::Radial360}});
    // TextLabel works out its anchors from the enum's declaration order, not from this list. A
    // value inserted in the middle of the enum would shift the anchors of those after it, even
    // with the names here still correct.
    registry.Enum<TextAlignment>("TextAlignment", {{"TopLeft", TextAlignment::TopLeft},
                                                   {"Top", TextAlignment::Top},
                                                   {"TopRight", TextAlignment::TopRight},
                                                   {"Left", TextAlignment::Left},
                                                   {"Center", TextAlignment::Center},
                                                   {"Right", TextAlignment::Right},
                                                   {"BottomLeft", TextAlignment::BottomLeft},
                                                   {"Bottom", TextAlignment::Bottom},
                                                   {"BottomRight", TextAlignment::BottomRight}});
    registry.Enum<Transition>("Transition",
                              {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
}

void RegisterLayout(TypeRegistry& registry) {
    registry.Component<Canvas>("Canvas")
        .Inherit<Behaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("constantScale", &Canvas::constantScale);
    // The group's interactable flag is separate from the one registered for Selectable; a control
    // needs its own flag set and the groups above to allow interaction.
    registry.Component<CanvasGroup>("CanvasGroup")
        .Inherit<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // There is no Inherit<Behaviour> here, unlike the other components, because RectTransform
    // derives straight from Component.
    registry.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace

// Selectable names this function as a friend, which gives it access to the private _interactable.
// Moving that registration into a helper in the unnamed namespace would stop it compiling.
void RegisterUiTypes(TypeRegistry& registry) {
    RegisterEnums(registry);
    RegisterLayout(registry);
    // Registered before Image and TextLabel, which both inherit this entry and so list only their
    // own fields.
    registry.Component<Graphic>("Graphic")
        .Inherit<Behaviour>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
    // Two registered names differ from their members: imageType is bound to type, and fillAmount
    // to _fillAmount. The field is bound to the stored member itself, so SetFillAmount is
    // registered separately as a method.
    registry.Component<Image>("Image")
        .Inherit<Graphic>()
        .Field("shape", &Image::shape)
        .Field("imageType", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("ringThickness", &Image::ringThickness)
        .Method("SetFillAmount", &Image::SetFillAmount);
    registry.Component<TextLabel>("TextLabel")
        .Inherit<Graphic>()
        .Field("text", &TextLabel::text)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("alignment", &TextLabel::alignment);
    // A record, not a component: Selectable holds a ColorBlock by value in its colors field, which
    // is registered next.
    registry.Record<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
    // The interactable field is bound to the stored flag, so a write through it does not run
    // SetInteractable and its immediate tint update. The tint then catches up in OnEnable or the
    // next LateUpdate.
    registry.Component<Selectable>("Selectable")
        .Inherit<Behaviour>()
        .Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Method("SetInteractable", &Selectable::SetInteractable);
    // The registered name onClick is bound to the member onClickCalls. The tint settings and
    // SetInteractable come through the Selectable entry.
    registry.Component<Button>("Button").Inherit<Selectable>().Field("onClick", &Button::onClickCalls);
    // As with the button, two names differ from their members: value is bound to _value, and
    // onValueChanged to onValueChangedCalls. Binding _value directly bypasses SetValue, which is
    // offered as a method of its own.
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
    // Only the settings are registered. The holding pointer, the value set from code and the
    // knob's deflection are run-time state and stay out. The stick inherits Behaviour, not
    // Selectable, so it has no tint or interactable flag.
    registry.Component<Joystick>("Joystick")
        .Inherit<Behaviour>()
        .Field("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone)
        .Field("keyboardInput", &Joystick::keyboardInput)
        .Field("gamepadInput", &Joystick::gamepadInput)
        .Field("gamepadDeadZone", &Joystick::gamepadDeadZone);
}

}  // namespace Engine
