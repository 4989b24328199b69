/*
 * Registers one column binding per field of GameModeSelectionData. The sheet headers equal the
 * member names except for ID, whose column is "id" although VisitFields reports it as "ID".
 */
#include "data/tables/GameModeSelectionDataMap.h"

namespace Vantrel::Engine::Data
{

GameModeSelectionDataMap::GameModeSelectionDataMap()
{
    Map(&GameModeSelectionData::ID).Name("id");
    Map(&GameModeSelectionData::bg_path).Name("bg_path");
    Map(&GameModeSelectionData::icon_path).Name("icon_path");
    Map(&GameModeSelectionData::title_key).Name("title_key");
    Map(&GameModeSelectionData::player_count_key).Name("player_count_key");
    Map(&GameModeSelectionData::video_path).Name("video_path");
    Map(&GameModeSelectionData::video_desc_key).Name("video_desc_key");
}

} // namespace Vantrel::Engine::Data
