/*
 * Looks the stadium's display text up by key on each call and caches nothing.
 */
#include "data/tables/StadiumData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string StadiumData::Name() const
{
    return LocalizationManager::Instance().Get(NameKey);
}

} // namespace Vantrel::Engine::Data
