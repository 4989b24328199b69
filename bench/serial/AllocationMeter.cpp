/*
 * Puts the plain and array forms of the global new and delete through Allocate and Release, which
 * keep the number of bytes held and its highest value in two shared atomics. Reset, Current and
 * Peak work on those same two counters, so a measurement calls Reset, runs the work and then reads
 * Peak.
 */
#include "AllocationMeter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in front so that delete can take it off.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size)
{
    void* block = std::malloc(size + kHeader);
    if (block == nullptr)
    {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    // fetch_add returns the count before the addition, so size is added again to get the total
    // that includes this block.
    const std::size_t now = current.fetch_add(size) + size;
    std::size_t seen = peak.load();
    // A failed exchange loads the present peak into seen, so the loop ends once the peak is at
    // least now.
    while (now > seen && !peak.compare_exchange_weak(seen, now))
    {
    }
    return static_cast<char*>(block) + kHeader;
}

void Release(void* pointer)
{
    if (pointer == nullptr)
    {
        return;
    }
    void* block = static_cast<char*>(pointer) - kHeader;
    current.fetch_sub(*static_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* pointer) noexcept
{
    Release(pointer);
}
void operator delete[](void* pointer) noexcept
{
    Release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    Release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    Release(pointer);
}

namespace Vantrel::Bench
{

void AllocationMeter::Reset()
{
    // Starts from the bytes still held, not from zero.
    peak.store(current.load());
}

std::size_t AllocationMeter::Current()
{
    return current.load();
}

std::size_t AllocationMeter::Peak()
{
    return peak.load();
}

} // namespace Vantrel::Bench
