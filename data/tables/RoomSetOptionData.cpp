/*
 * Fetches the set's display name from the localisation manager on each call, keeping no copy in
 * the row.
 */
#include "data/tables/RoomSetOptionData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string RoomSetOptionData::SetOptionName() const
{
    return LocalizationManager::Instance().Get(SetOptionNameKey);
}

} // namespace Vantrel::Engine::Data
