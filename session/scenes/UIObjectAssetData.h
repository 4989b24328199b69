#pragma once

#include "framework/tools/ClassTypeReference.h"
#include "framework/ui/UILayer.h"
#include "platform/content/ContentReference.h"

#include <nlohmann/json_fwd.hpp>

namespace Vantrel::Engine
{

// One UI object a scene instantiates while it loads: the layer it goes under (and a screen is loaded with),
// the object template by its content reference, and the screen class it carries (the title scene skips the
// classes the cross-scene screen cache already holds).
struct UIObjectAssetData
{
    Core::UILayerType UILayerType = Core::UILayerType::Top;
    Platform::Content::ContentReference Reference;
    Tools::ClassTypeReference UIClassType;
};

// {"layer": "Top" | "Center" | "Bottom", "reference": "<asset id>", "classType": "<class name>"}; "layer"
// defaults to "Top" and "classType" to none. Anything else (a missing or empty reference, an unknown layer)
// throws nlohmann::json::exception.
void from_json(const nlohmann::json& json, UIObjectAssetData& data);

} // namespace Vantrel::Engine
