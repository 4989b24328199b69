/*
 * Tells official records apart and fills only missing creator fields from the author fields, so a
 * second Init changes nothing.
 */
#include "level/UserLevelMetaData.h"

namespace Vantrel::Engine::UserLevelEditor
{

bool UserLevelMetaData::IsOfficial() const
{
    return CreatorId.has_value() && *CreatorId == "Vantrel";
}

void UserLevelMetaData::Init()
{
    if (!CreatorId)
    {
        CreatorId = _authorId;
    }
    if (!CreatorTag)
    {
        CreatorTag = _authorNickname;
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
