/*
 * Binds each content field to its column header; no column sets its own empty value, so blank
 * cells give zero values.
 */
#include "data/tables/ContentDetailDataMap.h"

namespace Vantrel::Engine::Data
{

ContentDetailDataMap::ContentDetailDataMap()
{
    Map(&ContentDetailData::ID).Name("content_id");
    Map(&ContentDetailData::ContentType).Name("content_type");
    Map(&ContentDetailData::NameKey).Name("name_key");
    Map(&ContentDetailData::DescKey).Name("desc_key");
    Map(&ContentDetailData::IconPath).Name("icon_path");
}

} // namespace Vantrel::Engine::Data
