#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/ui/RenderMode.h"

#include <string>

namespace Vantrel::Platform
{

class Button;
class Canvas;
class EventSystem;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;

// Builds the usual widget trees in code, for prefab builders and tests. Every object gets a rect transform;
// sizes are in UI units. Child objects are named as listed, so they can be found by path ("Button/Text").
class UIFactory
{
public:
    UIFactory() = delete;

    // An object with a rect transform.
    static GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // The rect transform of an object made by this factory (throws std::logic_error for a plain transform).
    static RectTransform& RectOf(GameObject& object);
    // Anchors the rectangle to its parent's corners with no margin.
    static void Stretch(RectTransform& rect);

    // A root canvas with a canvas scaler and a graphic raycaster.
    static Canvas& CreateCanvas(std::string name = "Canvas",
                                RenderMode mode = RenderMode::ScreenSpaceOverlay);
    static EventSystem& CreateEventSystem(std::string name = "EventSystem");
    static Image& CreateImage(std::string name, Transform& parent, const Vector2& size = {100.0f, 100.0f});
    static Text& CreateText(std::string name, Transform& parent, std::string text,
                            const Vector2& size = {160.0f, 30.0f});
    // "<name>" (image + button) with a stretched child "Text".
    static Button& CreateButton(std::string name, Transform& parent, std::string label,
                                const Vector2& size = {160.0f, 30.0f});
    // "<name>" (toggle) with "Background" (image) > "Checkmark" (image, the toggle's graphic) and "Label" (a
    // text that takes clicks too).
    static Toggle& CreateToggle(std::string name, Transform& parent, std::string label,
                                const Vector2& size = {160.0f, 20.0f});
    // "<name>" (slider) with "Background", "Fill Area" > "Fill" and "Handle Slide Area" > "Handle".
    static Slider& CreateSlider(std::string name, Transform& parent, const Vector2& size = {160.0f, 20.0f});
    // "<name>" (image + scroll rect) with "Viewport" (rect mask, stretched) > "Content" (top-stretched, as
    // wide as the viewport, zero height, pivot at the top).
    static ScrollRect& CreateScrollView(std::string name, Transform& parent,
                                        const Vector2& size = {200.0f, 200.0f});
    // "<name>" (image + input field) with "Placeholder" and "Text".
    static InputField& CreateInputField(std::string name, Transform& parent,
                                        const Vector2& size = {160.0f, 30.0f});
};

} // namespace Vantrel::Platform
