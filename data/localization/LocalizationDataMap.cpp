/*
 * Binds the row's fields to lower-case column names, which differ from the data assets' member
 * names.
 */
#include "data/localization/LocalizationDataMap.h"

namespace Vantrel::Engine::Data
{

LocalizationDataMap::LocalizationDataMap()
{
    Map(&LocalizationData::Key).Name("key");
    Map(&LocalizationData::EN_US).Name("en_us");
    Map(&LocalizationData::KO_KR).Name("ko_kr");
}

} // namespace Vantrel::Engine::Data
