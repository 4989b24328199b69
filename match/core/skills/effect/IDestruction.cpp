/*
 * Decides whether one side destroys the other by asking this side's row about the other's OwnType.
 */
#include "match/core/skills/effect/IDestruction.h"

#include "data/tables/SkillDestructionData.h"

namespace Vantrel::Engine
{

bool IDestruction::GetDestructionResult(const IDestruction& other) const
{
    const Data::SkillDestructionData* own = GetDestructionData();
    const Data::SkillDestructionData* theirs = other.GetDestructionData();
    // One-way: swapping the sides consults the other row.
    return own != nullptr && theirs != nullptr && own->GetDestructionResult(theirs->OwnType);
}

} // namespace Vantrel::Engine
