/*
 * Builds a skin's tier key by lower-casing its rarity name behind a fixed prefix, then resolves
 * that key through the localization manager.
 */
#include "data/tables/CharacterSkinDataExtension.h"

#include "data/localization/LocalizationManager.h"

#include <cctype>

namespace Vantrel::Engine::Data
{

std::string CharacterSkinDataExtension::SkinTierNameKey(const CharacterSkinData& data)
{
    std::string name = EnumToString(data.RarityType);
    for (char& c : name)
    {
        // The unsigned cast keeps std::tolower defined for negative char values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "skin_ui_tier_" + name;
}

std::string CharacterSkinDataExtension::SkinTierName(const CharacterSkinData& data)
{
    return LocalizationManager::Instance().Get(SkinTierNameKey(data));
}

} // namespace Vantrel::Engine::Data
