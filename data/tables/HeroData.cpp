/*
 * Resolves the runner's name, nickname and description from their stored keys on each call, so the
 * row itself never holds translated text.
 */
#include "data/tables/HeroData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string HeroData::FullName() const
{
    return LocalizationManager::Instance().Get(FullNameKey);
}
std::string HeroData::Nickname() const
{
    return LocalizationManager::Instance().Get(NicknameKey);
}
std::string HeroData::Desc() const
{
    return LocalizationManager::Instance().Get(DescKey);
}

} // namespace Vantrel::Engine::Data
