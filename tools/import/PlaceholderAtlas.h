#pragma once

#include "platform/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Tools::Import
{

// The common sprite atlas of placeholder pictures: for every sprite name a panel of its own colour with a
// letter of the name on it, packed in a grid into one texture. The description is the sprite atlas
// description the game's atlas loader reads ("name", "texture" and the sprites' rectangles); the atlas's name
// is also its content address.
class PlaceholderAtlas
{
public:
    static constexpr int kCellPixels = 64;
    static constexpr int kGutterPixels = 2;
    static constexpr const char* kName = "CommonAtlas";
    static constexpr const char* kTextureAddress = "CommonAtlasTexture";
    static constexpr const char* kDescriptionFile = "CommonAtlas.json";
    static constexpr const char* kTextureFile = "CommonAtlas.png";

    struct Picture
    {
        Platform::Texture2D Texture{1, 1};
        nlohmann::ordered_json Description;
    };

    // The atlas of the names, in their order; a name given twice gets one sprite.
    static Picture Draw(const std::vector<std::string>& names);
    // Writes kDescriptionFile and kTextureFile into the folder (made when missing).
    static void Write(const Picture& picture, const std::filesystem::path& folder);

    // The letter a name's picture shows: the first letter or digit after the common prefixes ("IMG_",
    // "ui_", "icon_"), upper case; '?' for a name without one.
    static char Letter(std::string_view name);
    // The panel's colour, the same for the same name on every build.
    static Platform::Color PanelColour(std::string_view name);
};

} // namespace Vantrel::Tools::Import
