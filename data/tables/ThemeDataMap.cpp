/*
 * Ties ThemeData's members to lower-case column headers, for example ThemeDataPath to
 * theme_data_path.
 */
#include "data/tables/ThemeDataMap.h"

namespace Vantrel::Engine::Data
{

ThemeDataMap::ThemeDataMap()
{
    Map(&ThemeData::ID).Name("id");
    Map(&ThemeData::Name).Name("name");
    Map(&ThemeData::ThemeDataPath).Name("theme_data_path");
}

} // namespace Vantrel::Engine::Data
