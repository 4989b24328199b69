/*
 * Folds a class layout into steps in which neighbouring fixed-size primitives share one FixedRun.
 */
#include "platform/serial/NrbfValueStep.h"

namespace Vantrel::Platform::Serial
{

std::vector<NrbfValueStep> NrbfValueStep::PlanOf(const ClassDefinition& def)
{
    std::vector<NrbfValueStep> steps;
    for (std::uint32_t i = 0; i < def.Members.size(); ++i)
    {
        const MemberInfo& member = def.Members[i];
        if (member.Type != BinaryType::Primitive)
        {
            steps.push_back({Op::Record, 0, i, 1});
            continue;
        }
        const std::size_t size = FixedPrimitiveSize(member.Primitive);
        if (size == 0)
        {
            steps.push_back({Op::Primitive, 0, i, 1});
        }
        else if (!steps.empty() && steps.back().Kind == Op::FixedRun)
        {
            // Members Int32, Boolean, Double, a string record and Int16 give a FixedRun of 13
            // bytes (First 0, Count 3), a Record at 3 and a new FixedRun of 2 bytes at 4.
            steps.back().Bytes += static_cast<std::uint32_t>(size);
            ++steps.back().Count;
        }
        else
        {
            steps.push_back({Op::FixedRun, static_cast<std::uint32_t>(size), i, 1});
        }
    }
    return steps;
}

} // namespace Vantrel::Platform::Serial
