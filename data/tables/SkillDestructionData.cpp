/*
 * Answers whether one kind destroys another by a linear search of the row's list; an empty list
 * destroys nothing.
 */
#include "data/tables/SkillDestructionData.h"

#include <algorithm>

namespace Vantrel::Engine::Data
{

bool SkillDestructionData::GetDestructionResult(Data::DestructionType target) const
{
    return std::find(DestroyTypes.begin(), DestroyTypes.end(), target) != DestroyTypes.end();
}

} // namespace Vantrel::Engine::Data
