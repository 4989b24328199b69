#pragma once

#include "framework/tools/Stopwatch.h"

#include <map>
#include <memory>
#include <string>

namespace Vantrel::Tools
{

// Named stopwatches in one process-wide table (main thread only).
class StopwatchUtils
{
public:
    StopwatchUtils() = delete;

    // Creates the stopwatch of the key when there is none, then starts it (a running one keeps running).
    static void StartStopwatch(const std::string& key);
    // Stops the key's stopwatch, removes it from the table and returns it; null for an unknown key.
    static std::shared_ptr<Stopwatch> StopStopwatch(const std::string& key);
    static bool Contains(const std::string& key);

private:
    static std::map<std::string, std::shared_ptr<Stopwatch>>& Table();
};

} // namespace Vantrel::Tools
