#pragma once

#include "platform/serial/ClassDefinition.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Serial
{

// One step of stepping over the values of a class layout: a run of fixed-size primitives taken in one check,
// or one member read by itself.
struct NrbfValueStep
{
    enum class Op : std::uint8_t
    {
        FixedRun,  // Bytes bytes of fixed-size primitives, members First .. First + Count - 1
        Primitive, // a Char or Decimal member
        Record,    // a value record
    };
    Op Kind = Op::Record;
    std::uint32_t Bytes = 0;
    std::uint32_t First = 0;
    std::uint32_t Count = 0;

    // The steps over a layout's values, in member order.
    static std::vector<NrbfValueStep> PlanOf(const ClassDefinition& def);
};

} // namespace Vantrel::Platform::Serial
