#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <new>

namespace
{
std::atomic<long> g_allocations{0};
std::atomic<bool> g_trace{false};
} // namespace

namespace Vantrel::Platform::Testing
{
long AllocationCount()
{
    return g_allocations.load();
}
void TraceAllocations(bool on)
{
    g_trace = on;
}
} // namespace Vantrel::Platform::Testing

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (g_trace.exchange(false))
    {
        void* frames[24];
        const int count = backtrace(frames, 24);
        backtrace_symbols_fd(frames, count, 2);
        g_trace = true;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

// The nothrow pair is replaced too (as the standard's default does, it goes through the one above): a
// sanitizer's own nothrow new would otherwise hand out blocks that the free above releases.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return ::operator new(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
