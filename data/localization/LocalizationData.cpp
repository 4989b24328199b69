/*
 * Picks the row's text by reference, so the result lives only as long as the row.
 */
#include "data/localization/LocalizationData.h"

namespace Vantrel::Engine::Data
{

const std::string& LocalizationData::Get(Data::LocaleType localeType) const
{
    return localeType == Data::LocaleType::KO_KR ? KO_KR : EN_US;
}

} // namespace Vantrel::Engine::Data
