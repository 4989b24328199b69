#pragma once

#include "framework/ui/UILayer.h"

#include <string>
#include <string_view>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::UI::Tutorial
{

// Elements of the current scene's screens found by a child path below the root of a screen layer.
class LayerPath
{
public:
    LayerPath() = delete;

    // The layer's root in the current screen manager, or null.
    static Platform::Transform* LayerRoot(Core::UILayerType layer);
    // The object at the path below the layer's root, or null.
    static Platform::GameObject* Find(Core::UILayerType layer, std::string_view path);
    // "Top", "Center" or "Bottom".
    static std::string LayerName(Core::UILayerType layer);
};

} // namespace Vantrel::UI::Tutorial
