/*
 * Turns a skill's text keys into display texts through the localisation manager, asking it again
 * on every call.
 */
#include "data/tables/SkillData.h"

#include "data/localization/LocalizationManager.h"

namespace Vantrel::Engine::Data
{

std::string SkillData::FullName() const
{
    return LocalizationManager::Instance().Get(FullNameKey);
}
std::string SkillData::Desc() const
{
    return LocalizationManager::Instance().Get(DescKey);
}

} // namespace Vantrel::Engine::Data
