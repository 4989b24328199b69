#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{

// A runner's counters, for tests and measurements.
struct RunnerStatistics
{
    std::uint64_t SnapshotsSent = 0;
    std::uint64_t SnapshotBytesSent = 0;
    std::uint64_t LargestSnapshotBytes = 0;
    std::uint64_t SnapshotsApplied = 0;
    std::uint64_t InputsMissing = 0;
    std::uint64_t RefusedRpcs = 0;
    std::uint64_t MalformedPackets = 0;
    std::uint64_t DroppedConnections = 0;
    // Messages from clients dropped past their flood limits.
    std::uint64_t FloodDropped = 0;
};

} // namespace Vantrel::Platform::Net
