/*
 * Looks up the name and description of a level object by key at call time, keeping no translated
 * copy.
 */
#include "data/tables/InteractionInfoData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string InteractionInfoData::Name() const
{
    return LocalizationManager::Instance().Get(NameKey);
}
std::string InteractionInfoData::Desc() const
{
    return LocalizationManager::Instance().Get(DescKey);
}

} // namespace Vantrel::Engine::Data
