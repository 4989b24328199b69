/*
 * Fetches the sponsorship's display name from the localisation manager on each call, keeping no
 * copy.
 */
#include "data/tables/SponsorshipData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string SponsorshipData::SponsorshipName() const
{
    return LocalizationManager::Instance().Get(SponsorshipNameKey);
}

} // namespace Vantrel::Engine::Data
