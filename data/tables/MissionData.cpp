/*
 * Turns the row's TitleKey into display text, looked up again on each call.
 */
#include "data/tables/MissionData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string MissionData::Title() const
{
    return LocalizationManager::Instance().Get(TitleKey);
}

} // namespace Vantrel::Engine::Data
