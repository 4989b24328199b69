#pragma once

#include "data/tables/CharacterSkinData.h"

#include <string>

namespace Vantrel::Engine::Data
{

class CharacterSkinDataExtension
{
public:
    // The text of "skin_ui_tier_" + the skin's rarity name in lower case.
    static std::string SkinTierName(const CharacterSkinData& data);
    // The key SkinTierName looks up.
    static std::string SkinTierNameKey(const CharacterSkinData& data);
};

} // namespace Vantrel::Engine::Data
