#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/CharacterSkinData.h"

namespace Vantrel::Engine::Data
{

// Column map of CharacterSkinData: binds every field to its spreadsheet column.
class CharacterSkinDataMap : public BaseDataMap<CharacterSkinData>
{
public:
    CharacterSkinDataMap();
};

} // namespace Vantrel::Engine::Data
