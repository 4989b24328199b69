/*
 * Item texts come from the skill row that SkillID names, so the Skills table must be filled before
 * either call.
 */
#include "data/tables/ItemData.h"

#include "data/tables/DataManager.h"
#include "data/tables/SkillData.h"

namespace Vantrel::Engine::Data
{

std::string ItemData::Name() const
{
    return DataManager::Instance().Skills()[SkillID]->FullName();
}
std::string ItemData::Description() const
{
    return DataManager::Instance().Skills()[SkillID]->Desc();
}

} // namespace Vantrel::Engine::Data
