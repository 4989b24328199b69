#pragma once

#include "platform/content/ContentReference.h"
#include "session/scenes/UIObjectAssetData.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// What one scene's handler lists: its UI objects (and those it adds only while the in-game tutorial plays),
// the sprite atlases of the scene alone and those shared by every scene, and the visual effects a level scene
// pools while it loads. Read from the scene's handler data file (content/scenes/<scene>.json).
struct SceneHandlerContents
{
    std::vector<UIObjectAssetData> UIObjects;
    std::vector<Platform::Content::ContentReference> SceneSpriteAtlases;
    std::vector<Platform::Content::ContentReference> CommonSpriteAtlases;
    std::vector<Platform::Content::ContentReference> Effects;
    // Last, so that the lists above keep their places in a braced initialiser.
    std::vector<UIObjectAssetData> TutorialUIObjects;

    // Reads the data file; throws std::runtime_error naming the file when it cannot be read or is not such
    // a document.
    static SceneHandlerContents FromFile(const std::string& path);
};

// {"uiObjects": [UIObjectAssetData...], "tutorialUIObjects": [...], "sceneSpriteAtlases": ["<asset id>"...],
//  "commonSpriteAtlases": [...], "effects": [...]}; every member may be left out; unknown members are
// refused (throws nlohmann::json::exception).
void from_json(const nlohmann::json& json, SceneHandlerContents& contents);

} // namespace Vantrel::Engine
