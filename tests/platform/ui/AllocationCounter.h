#pragma once

namespace Vantrel::Platform::Testing
{

// Heap allocations made by this test program so far (operator new is replaced to count them).
long AllocationCount();
// While on, every allocation prints a backtrace to stderr (for finding one).
void TraceAllocations(bool on);

} // namespace Vantrel::Platform::Testing
