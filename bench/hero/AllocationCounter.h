#pragma once

#include <cstddef>

namespace Vantrel::Bench
{

// Counts the heap allocations of this program, through its replaced global operator new.
class AllocationCounter
{
public:
    AllocationCounter() = delete;

    static std::size_t Count();
};

} // namespace Vantrel::Bench
