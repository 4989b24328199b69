/*
 * Keeps stopwatches by key from start to stop; stopping removes the entry, so the next start under
 * that key counts from zero.
 */
#include "framework/tools/StopwatchUtils.h"

namespace Vantrel::Tools
{

std::map<std::string, std::shared_ptr<Stopwatch>>& StopwatchUtils::Table()
{
    static std::map<std::string, std::shared_ptr<Stopwatch>> table;
    return table;
}

void StopwatchUtils::StartStopwatch(const std::string& key)
{
    // operator[] inserts a null pointer for a new key, which the test below fills.
    std::shared_ptr<Stopwatch>& entry = Table()[key];
    if (!entry)
    {
        entry = std::make_shared<Stopwatch>();
    }
    entry->Start();
}

std::shared_ptr<Stopwatch> StopwatchUtils::StopStopwatch(const std::string& key)
{
    auto it = Table().find(key);
    if (it == Table().end())
    {
        return nullptr;
    }
    // Moved out first, because erase destroys the entry.
    std::shared_ptr<Stopwatch> stopwatch = std::move(it->second);
    Table().erase(it);
    stopwatch->Stop();
    return stopwatch;
}

bool StopwatchUtils::Contains(const std::string& key)
{
    return Table().contains(key);
}

} // namespace Vantrel::Tools
