/*
 * Looks up a faction's display name in the LocalizationManager singleton on each call.
 */
#include "data/tables/FactionData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string FactionData::FactionName() const
{
    return LocalizationManager::Instance().Get(FactionNameKey);
}

} // namespace Vantrel::Engine::Data
