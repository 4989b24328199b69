/*
 * Reads a scene handler's data file into its lists of UI objects and asset references. FromFile
 * opens and parses the file, and the JSON library then calls from_json, which checks the member
 * names before it fills anything. JSON errors travel up as library exceptions until FromFile
 * rewraps them with the file's path.
 */
#include "session/scenes/SceneHandlerContents.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace Vantrel::Engine
{
namespace
{
std::vector<Platform::Content::ContentReference> References(const nlohmann::json& json, const char* member)
{
    std::vector<Platform::Content::ContentReference> references;
    if (!json.contains(member))
    {
        return references;
    }
    for (const nlohmann::json& entry : json.at(member))
    {
        const std::string id = entry.get<std::string>();
        // One empty id refuses the whole document: ["a", "b"] gives two references, ["a", ""]
        // throws.
        if (id.empty())
        {
            throw nlohmann::json::other_error::create(
                501, std::string("an empty reference in '") + member + "'", &json);
        }
        references.emplace_back(id);
    }
    return references;
}
} // namespace

void from_json(const nlohmann::json& json, SceneHandlerContents& contents)
{
    if (!json.is_object())
    {
        throw nlohmann::json::type_error::create(302, "scene handler contents must be an object", &json);
    }
    // Checking names first means a misspelt member such as "effect" is reported instead of leaving
    // its list silently empty, and contents is still untouched at that point.
    for (const auto& [key, value] : json.items())
    {
        if (key != "uiObjects" && key != "tutorialUIObjects" && key != "sceneSpriteAtlases" &&
            key != "commonSpriteAtlases" && key != "effects")
        {
            throw nlohmann::json::other_error::create(501, "unknown member '" + key + "'", &json);
        }
    }
    // Clears whatever the target held, so a member left out ends as an empty list and not as old
    // data.
    contents = SceneHandlerContents{};
    if (json.contains("uiObjects"))
    {
        contents.UIObjects = json.at("uiObjects").get<std::vector<UIObjectAssetData>>();
    }
    if (json.contains("tutorialUIObjects"))
    {
        contents.TutorialUIObjects = json.at("tutorialUIObjects").get<std::vector<UIObjectAssetData>>();
    }
    contents.SceneSpriteAtlases = References(json, "sceneSpriteAtlases");
    contents.CommonSpriteAtlases = References(json, "commonSpriteAtlases");
    contents.Effects = References(json, "effects");
}

SceneHandlerContents SceneHandlerContents::FromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        throw std::runtime_error("cannot read the scene handler data '" + path + "'");
    }
    try
    {
        return nlohmann::json::parse(in).get<SceneHandlerContents>();
    }
    catch (const nlohmann::json::exception& e)
    {
        throw std::runtime_error("the scene handler data '" + path + "' is broken: " + e.what());
    }
}

} // namespace Vantrel::Engine
