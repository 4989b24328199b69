#pragma once

#include <cstdint>

namespace Vantrel::Platform::Content
{

// The bytes an operation has to fetch and has fetched so far. Files already in the cache count for nothing.
struct DownloadStatus
{
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;

    // Downloaded / total while running (0 with nothing known to fetch yet); 1 once done.
    float Percent() const
    {
        if (IsDone)
        {
            return 1.0f;
        }
        if (TotalBytes <= 0 || DownloadedBytes <= 0)
        {
            return 0.0f;
        }
        if (DownloadedBytes >= TotalBytes)
        {
            return 1.0f;
        }
        return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
    }
};

} // namespace Vantrel::Platform::Content
