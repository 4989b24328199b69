/*
 * Builds ready-wired UI controls in code: each method creates an object with a rect transform,
 * sizes it, adds child objects and components, and returns the main component. The larger controls
 * are put together from CreateObject, CreateImage and CreateText, with RectOf and Stretch placing
 * the parts. Parts are handed to the control once they exist, so the references between them are
 * set last.
 */
#include "platform/ui/UIFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <stdexcept>

namespace Vantrel::Platform
{

// The rect transform is made together with the object, before any UI component is added, because
// UIBehaviour looks it up only at construction.
GameObject& UIFactory::CreateObject(std::string name, Transform* parent)
{
    return GameObject::CreateWith<RectTransform>(std::move(name), parent);
}

RectTransform& UIFactory::RectOf(GameObject& object)
{
    auto* rect = dynamic_cast<RectTransform*>(&object.Transform());
    // Fails loudly for an object made with a plain Transform, so callers can use the reference
    // without a check.
    if (rect == nullptr)
    {
        throw std::logic_error("UIFactory::RectOf: '" + object.Name() + "' has no rect transform");
    }
    return *rect;
}

// Makes the rectangle cover its parent and follow its size: the anchors sit on opposite corners,
// and a zero size delta adds nothing to the span between them.
void UIFactory::Stretch(RectTransform& rect)
{
    rect.SetAnchors(Vector2::Zero(), Vector2::One());
    rect.SetSizeDelta(Vector2::Zero());
    rect.SetAnchoredPosition(Vector2::Zero());
}

Canvas& UIFactory::CreateCanvas(std::string name, RenderMode mode)
{
    GameObject& object = CreateObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(mode);
    object.AddComponent<CanvasScaler>();
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

EventSystem& UIFactory::CreateEventSystem(std::string name)
{
    // Uses GameObject::Create instead of CreateObject, as an event system has no place in the
    // layout and needs no rectangle.
    return GameObject::Create(std::move(name)).AddComponent<EventSystem>();
}

Image& UIFactory::CreateImage(std::string name, Transform& parent, const Vector2& size)
{
    GameObject& object = CreateObject(std::move(name), &parent);
    RectOf(object).SetSizeDelta(size);
    return object.AddComponent<Image>();
}

Text& UIFactory::CreateText(std::string name, Transform& parent, std::string text, const Vector2& size)
{
    GameObject& object = CreateObject(std::move(name), &parent);
    // The size is set before the label exists; callers that stretch the text afterwards replace
    // it.
    RectOf(object).SetSizeDelta(size);
    Text& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    return label;
}

Button& UIFactory::CreateButton(std::string name, Transform& parent, std::string label, const Vector2& size)
{
    GameObject& object = CreateObject(std::move(name), &parent);
    RectOf(object).SetSizeDelta(size);
    // The image sits on the button's own object, giving it a surface that pointer events can hit.
    object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    Text& text = CreateText("Text", object.Transform(), std::move(label));
    Stretch(RectOf(text.gameObject()));
    text.SetAlignment(TextAnchor::MiddleCenter);
    // The label covers the whole button, so it is taken out of hit testing to leave the hits to
    // the image behind it.
    text.SetRaycastTarget(false);
    return button;
}

// Lays out a square box at the upper left, as wide as the control is high, with the label to its
// right. A size of 160 by 20 gives a 20 by 20 box, a gap of 5 and a label 135 wide.
Toggle& UIFactory::CreateToggle(std::string name, Transform& parent, std::string label, const Vector2& size)
{
    GameObject& object = CreateObject(std::move(name), &parent);
    RectOf(object).SetSizeDelta(size);
    Toggle& toggle = object.AddComponent<Toggle>();
    Image& background = CreateImage("Background", object.Transform(), {size.y, size.y});
    RectTransform& backgroundRect = RectOf(background.gameObject());
    // Both anchors and the pivot are at the upper left corner, so position zero puts the box
    // exactly there.
    backgroundRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    backgroundRect.SetPivot({0.0f, 1.0f});
    backgroundRect.SetAnchoredPosition(Vector2::Zero());
    // A child of the box, so it moves with it.
    Image& checkmark = CreateImage("Checkmark", background.transform(), {size.y, size.y});
    checkmark.SetRaycastTarget(false);
    Text& text = CreateText("Label", object.Transform(), std::move(label), {size.x - size.y - 5.0f, size.y});
    RectTransform& textRect = RectOf(text.gameObject());
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The label now stretches with the control, and the offsets decide its size: for a height of
    // 20 it starts at 25 and ends at the right edge.
    textRect.SetOffsetMin({size.y + 5.0f, 0.0f});
    textRect.SetOffsetMax(Vector2::Zero());
    toggle.SetTargetGraphic(&background);
    // SetGraphic applies the current state at once; a new toggle is off, so the check mark starts
    // with zero alpha.
    toggle.SetGraphic(&checkmark);
    return toggle;
}

Slider& UIFactory::CreateSlider(std::string name, Transform& parent, const Vector2& size)
{
    GameObject& object = CreateObject(std::move(name), &parent);
    RectOf(object).SetSizeDelta(size);
    Image& background = CreateImage("Background", object.Transform());
    Stretch(RectOf(background.gameObject()));
    // The fill and the handle each get a stretched parent, so their anchors are fractions of an
    // area that can be inset without touching the slider's own rectangle.
    GameObject& fillArea = CreateObject("Fill Area", &object.Transform());
    Stretch(RectOf(fillArea));
    Image& fill = CreateImage("Fill", fillArea.Transform());
    RectTransform& fillRect = RectOf(fill.gameObject());
    // Both anchors lie on the left edge, over the full height, so the fill starts with no width.
    fillRect.SetAnchors(Vector2::Zero(), {0.0f, 1.0f});
    fillRect.SetSizeDelta(Vector2::Zero());
    fill.SetRaycastTarget(false);
    GameObject& handleArea = CreateObject("Handle Slide Area", &object.Transform());
    Stretch(RectOf(handleArea));
    // The width equals the slider's height, and the zero height adds nothing to the vertical
    // stretch set below: a slider 20 high gets a 20 by 20 handle.
    Image& handle = CreateImage("Handle", handleArea.Transform(), {size.y, 0.0f});
    RectTransform& handleRect = RectOf(handle.gameObject());
    handleRect.SetAnchors(Vector2::Zero(), {0.0f, 1.0f});
    Slider& slider = object.AddComponent<Slider>();
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);
    slider.SetTargetGraphic(&handle);
    return slider;
}

ScrollRect& UIFactory::CreateScrollView(std::string name, Transform& parent, const Vector2& size)
{
    GameObject& object = CreateObject(std::move(name), &parent);
    RectOf(object).SetSizeDelta(size);
    object.AddComponent<Image>();
    ScrollRect& scroll = object.AddComponent<ScrollRect>();
    GameObject& viewport = CreateObject("Viewport", &object.Transform());
    RectTransform& viewportRect = RectOf(viewport);
    Stretch(viewportRect);
    viewportRect.SetPivot({0.0f, 1.0f});
    // Clips the content to the viewport; the background image is on the outer object and is not
    // clipped.
    viewport.AddComponent<RectMask2D>();
    GameObject& content = CreateObject("Content", &viewport.Transform());
    RectTransform& contentRect = RectOf(content);
    // Spans the viewport's width along its top edge. With the pivot at the top, added height grows
    // downwards.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.0f, 1.0f});
    // The content starts with no height, so the caller or a layout component has to size it.
    contentRect.SetSizeDelta(Vector2::Zero());
    contentRect.SetAnchoredPosition(Vector2::Zero());
    scroll.SetViewport(&viewportRect);
    scroll.SetContent(&contentRect);
    return scroll;
}

InputField& UIFactory::CreateInputField(std::string name, Transform& parent, const Vector2& size)
{
    GameObject& object = CreateObject(std::move(name), &parent);
    RectOf(object).SetSizeDelta(size);
    object.AddComponent<Image>();
    InputField& field = object.AddComponent<InputField>();
    Text& placeholder = CreateText("Placeholder", object.Transform(), "Enter text...");
    Stretch(RectOf(placeholder.gameObject()));
    // Both texts cover the field, so neither takes part in hit testing and the hits go to the
    // field's own image.
    placeholder.SetRaycastTarget(false);
    Text& text = CreateText("Text", object.Transform(), "");
    Stretch(RectOf(text.gameObject()));
    text.SetRaycastTarget(false);
    // Typed tags such as <b> then show as plain characters instead of changing the style.
    text.SetSupportRichText(false);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    return field;
}

} // namespace Vantrel::Platform
