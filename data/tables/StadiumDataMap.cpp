/*
 * Ties StadiumData's members to snake_case column headers, so a renamed sheet column needs its
 * string changed here and nowhere in the struct.
 */
#include "data/tables/StadiumDataMap.h"

namespace Vantrel::Engine::Data
{

StadiumDataMap::StadiumDataMap()
{
    Map(&StadiumData::Id).Name("id");
    Map(&StadiumData::Order).Name("order");
    Map(&StadiumData::NameKey).Name("name_key");
    Map(&StadiumData::IconPath).Name("icon_path");
    Map(&StadiumData::BannerPath).Name("banner_path");
}

} // namespace Vantrel::Engine::Data
