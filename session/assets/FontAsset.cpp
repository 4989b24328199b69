/*
 * Builds a font asset from its JSON text and ties the platform font to the asset's live fallback
 * table.
 */
#include "session/assets/FontAsset.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Vantrel::Engine
{

FontAsset::FontAsset(std::string name, std::shared_ptr<const Platform::Font> font)
    : _name(std::move(name)), _font(std::move(font))
{
}

std::shared_ptr<FontAsset> FontAsset::Parse(std::string_view text)
{
    // Malformed JSON throws from the parser, so a caller has to expect its exceptions besides the
    // runtime_error below.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end());
    if (!document.is_object() || !document.contains("name") || !document["name"].is_string())
    {
        throw std::runtime_error("a font asset needs a name");
    }
    const std::string name = document["name"].get<std::string>();
    // The defaults stand in only for absent keys: text with just a name gives 0.5 and 1.2, while a
    // value that is not a number throws.
    const float advance = document.value("advanceEm", 0.5f);
    const float lineHeight = document.value("lineHeightEm", 1.2f);
    auto font = std::make_shared<Platform::Font>(name, advance, lineHeight);
    // A key that is present with null counts as given and is refused.
    if (document.contains("file"))
    {
        if (!document["file"].is_string())
        {
            throw std::runtime_error("a font asset's file is a path");
        }
        font->SetFaceFile(document["file"].get<std::string>());
    }
    auto asset = std::make_shared<FontAsset>(name, font);
    // The drawn font's fallbacks are this asset's table as it stands when drawn.
    std::weak_ptr<FontAsset> weak = asset;
    // The asset owns the font and the font keeps this callback, so a shared pointer here would
    // form a cycle that keeps both alive. Once the asset is gone, the lock fails and no fallbacks
    // are added.
    font->SetFallbackSource(
        [weak](Platform::Font::Fallbacks& fonts)
        {
            if (const std::shared_ptr<FontAsset> owner = weak.lock())
            {
                for (const std::shared_ptr<FontAsset>& fallback : owner->FallbackFontTable)
                {
                    if (fallback && fallback->Font())
                    {
                        fonts.push_back(fallback->Font());
                    }
                }
            }
        });
    return asset;
}

} // namespace Vantrel::Engine
