/*
 * Reads one UI object entry strictly: the member names are checked first, then the layer, the
 * reference and the optional class are taken in turn, and a bad value throws instead of being
 * replaced.
 */
#include "session/scenes/UIObjectAssetData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Vantrel::Engine
{

void from_json(const nlohmann::json& json, UIObjectAssetData& data)
{
    if (!json.is_object())
    {
        throw nlohmann::json::type_error::create(302, "a UI object entry must be an object", &json);
    }
    // Unknown names are refused because "layer" and "classType" are optional: a misspelt "Layer"
    // would otherwise pass unnoticed and put the object in "Top".
    for (const auto& [key, value] : json.items())
    {
        if (key != "layer" && key != "reference" && key != "classType")
        {
            throw nlohmann::json::other_error::create(501, "unknown UI object member '" + key + "'", &json);
        }
    }
    // The default applies only when the member is absent; a layer that is not a string throws a
    // type error.
    const std::string layer = json.value("layer", std::string("Top"));
    if (layer == "Top")
    {
        data.UILayerType = Core::UILayerType::Top;
    }
    else if (layer == "Center")
    {
        data.UILayerType = Core::UILayerType::Center;
    }
    else if (layer == "Bottom")
    {
        data.UILayerType = Core::UILayerType::Bottom;
    }
    else
    {
        throw nlohmann::json::other_error::create(501, "unknown UI layer '" + layer + "'", &json);
    }
    const std::string reference = json.at("reference").get<std::string>();
    if (reference.empty())
    {
        throw nlohmann::json::other_error::create(501, "a UI object needs a reference", &json);
    }
    data.Reference = Platform::Content::ContentReference(reference);
    // Reset first, so a record that is read into twice does not keep the class of its earlier
    // entry.
    data.UIClassType = Tools::ClassTypeReference();
    if (json.contains("classType"))
    {
        data.UIClassType.SetStoredClassRef(json.at("classType").get<std::string>());
    }
}

} // namespace Vantrel::Engine
