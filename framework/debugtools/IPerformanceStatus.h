#pragma once

namespace Vantrel::Tools
{

// A device's performance-status service: average frame timings in seconds.
class IPerformanceStatus
{
public:
    virtual ~IPerformanceStatus() = default;
    virtual double AverageCpuFrameTime() const = 0;
    virtual double AverageGpuFrameTime() const = 0;
    virtual double AverageOverallFrameTime() const = 0;
};

} // namespace Vantrel::Tools
