#pragma once

#include "tools/import/ImportedContent.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class SpriteAtlas;
}

namespace Vantrel::Tools::Import
{

// The referential integrity of a content set: every id that one table names in another exists (the skills,
// skins, levels, parry and mastery rows of runners; the effects, buffs and follow-up skills of skills and
// items; the buff stats and sounds of buffs; the chained effects, screen effects and sounds of effects; the
// reward ids of every task row and product; the content of every reward; the loot-box tier of every loot-box
// content; the text of every text key), and the rows, sounds, constants and configuration keys that the game
// code reads by a fixed id or name are present. Check returns one line per problem, empty when there is none.
class ContentReferenceCheck
{
public:
    static std::vector<std::string> Check(const ImportedContent& content);
    // Every sprite name of the content set (ContentSpriteNames) is held by one of the atlases: one line per
    // name no atlas holds, with where it stands.
    static std::vector<std::string>
    CheckSprites(const ImportedContent& content,
                 const std::vector<std::shared_ptr<const Platform::SpriteAtlas>>& atlases);

    // The fixed ids and names the game reads directly.
    static const std::vector<int>& RequiredSoundIds();
    static const std::vector<std::string>& RequiredGamePlayConsts();
    static const std::vector<std::string>& RequiredGameConfigKeys();
    static const std::vector<std::string>& RequiredTextKeys();
};

} // namespace Vantrel::Tools::Import
