/*
 * Copies both ids out of the table row, so the skin keeps no pointer to it.
 */
#include "match/core/backend/CharacterSkin.h"

#include "data/tables/CharacterSkinData.h"

namespace Vantrel::Engine
{

CharacterSkin::CharacterSkin(const Data::CharacterSkinData* row)
{
    if (row != nullptr)
    {
        _id = row->ID;
        _heroId = row->HeroId;
    }
}

} // namespace Vantrel::Engine
