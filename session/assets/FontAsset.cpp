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
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end());
    if (!document.is_object() || !document.contains("name") || !document["name"].is_string())
    {
        throw std::runtime_error("a font asset needs a name");
    }
    const std::string name = document["name"].get<std::string>();
    const float advance = document.value("advanceEm", 0.5f);
    const float lineHeight = document.value("lineHeightEm", 1.2f);
    return std::make_shared<FontAsset>(name, std::make_shared<Platform::Font>(name, advance, lineHeight));
}

} // namespace Vantrel::Engine
