/*
 * Binds the four interaction info fields to their headers; Type is the odd one, read from
 * "interaction_type" rather than "type".
 */
#include "data/tables/InteractionInfoDataMap.h"

namespace Vantrel::Engine::Data
{

InteractionInfoDataMap::InteractionInfoDataMap()
{
    Map(&InteractionInfoData::Type).Name("interaction_type");
    Map(&InteractionInfoData::NameKey).Name("name_key");
    Map(&InteractionInfoData::DescKey).Name("desc_key");
    Map(&InteractionInfoData::VideoPath).Name("video_path");
}

} // namespace Vantrel::Engine::Data
