#pragma once

#include "data/tables/BaseDataMap.h"
#include "data/tables/GameModeSelectionData.h"

namespace Vantrel::Engine::Data
{

// Column map of GameModeSelectionData: binds every field to its spreadsheet column.
class GameModeSelectionDataMap : public BaseDataMap<GameModeSelectionData>
{
public:
    GameModeSelectionDataMap();
};

} // namespace Vantrel::Engine::Data
