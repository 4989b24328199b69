#pragma once

#include <cstddef>

namespace Vantrel::Bench
{

// Counts the heap bytes this program holds, through its replaced global operator new and delete, and the
// peak since the last Reset. Single-threaded use: the benchmarks measure one decode at a time.
class AllocationMeter
{
public:
    AllocationMeter() = delete;

    static void Reset();
    static std::size_t Current();
    static std::size_t Peak();
};

} // namespace Vantrel::Bench
