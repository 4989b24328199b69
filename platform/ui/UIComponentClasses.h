#pragma once

namespace Vantrel::Platform
{

class ComponentClassRegistry;

// Makes the UI layer's components usable in prefab descriptions, under their class names: "RectTransform" (as
// an object's first component), the canvas, scaler and group, images, texts, the selectables and the layout
// components.
class UIComponentClasses
{
public:
    UIComponentClasses() = delete;

    static void Register(ComponentClassRegistry& registry);
};

} // namespace Vantrel::Platform
