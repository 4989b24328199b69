/*
 * Collects match metrics in memory on the headless server and appends them to a file as JSON
 * lines. InitMetrics opens a match: it creates the stopwatch map, without which stopwatch calls do
 * nothing, and empties the queue. Reports of every shape end in the text form of WriteMetrics,
 * which queues them until PushMetrics writes them out. Stopwatches are keyed by metric name, and
 * their seconds enter the same queue.
 */
#include "framework/metrics/VTMetricsManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Vantrel::Core
{

namespace
{

std::string FloatText(float value)
{
    // The shortest text of any float fits in this buffer, so the conversion cannot run out of
    // room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

const char* UnitName(VTMetricUnit unit)
{
    switch (unit)
    {
    case VTMetricUnit::Count:
        return "Count";
    case VTMetricUnit::Seconds:
        return "Seconds";
    case VTMetricUnit::ID:
        return "ID";
    case VTMetricUnit::Obj:
        return "Obj";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Obj";
}

} // namespace

VTMetricsManager::VTMetricsManager()
    : _utcNow([] { return std::chrono::system_clock::now(); }),
      _monotonicNow([] { return std::chrono::steady_clock::now(); })
{
}

VTMetricsManager::~VTMetricsManager() = default;

std::optional<std::chrono::system_clock::time_point> VTMetricsManager::RoundStartTime() const
{
    // An unset source means no round; calling an empty std::function would throw.
    return _roundStart ? _roundStart() : std::nullopt;
}

void VTMetricsManager::SetMonotonicClock(MetricStopwatch::Clock clock)
{
    // An empty clock restores the system one. A stopwatch copies the clock when it is created, so
    // a change reaches only those made afterwards.
    _monotonicNow =
        clock ? std::move(clock) : MetricStopwatch::Clock([] { return std::chrono::steady_clock::now(); });
}

void VTMetricsManager::WriteMetrics(PlayerRef player, const std::string& eventName,
                                    const std::string& eventValue, VTMetricUnit unit,
                                    const VTMetricDimensions& dimensions)
{
    if (!CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    // The time is taken when the metric is reported, not when it is pushed.
    _pending.push_back(MetricEntry{player, eventName, eventValue, unit, dimensions, _utcNow()});
}

void VTMetricsManager::WriteMetrics(PlayerRef player, const std::string& eventName, float eventValue,
                                    VTMetricUnit unit)
{
    WriteMetrics(player, eventName, FloatText(eventValue), unit);
}

void VTMetricsManager::RestartStopwatch(const std::string& name)
{
    auto& table = *_stopwatches;
    auto it = table.find(name);
    if (it == table.end())
    {
        it = table.emplace(name, MetricStopwatch(_monotonicNow)).first;
    }
    // Reset has to come first: Start ignores a stopwatch that is already running, so the old time
    // would carry on.
    it->second.Reset();
    it->second.Start();
}

int VTMetricsManager::GetMetricDuration(const std::string& eventName)
{
    if (!CommandLineUtils::IsHeadlessMode() || !_stopwatches.has_value())
    {
        return 0;
    }
    const auto it = _stopwatches->find(eventName);
    if (it == _stopwatches->end())
    {
        return 0;
    }
    // Stopping freezes the total, so asking again returns the same number until a restart.
    it->second.Stop();
    // The whole elapsed time: a crown held for 75 s reports 75, not the 15 of its seconds component.
    return it->second.TotalSeconds();
}

void VTMetricsManager::StartMetricStopwatch(const std::string& eventName)
{
    if (CommandLineUtils::IsHeadlessMode() && _stopwatches.has_value())
    {
        RestartStopwatch(eventName);
    }
}

void VTMetricsManager::RecordMetricStopwatch(const std::string& eventName,
                                             const VTMetricDimensions& dimensions)
{
    // The name is checked here because GetMetricDuration answers 0 for a missing stopwatch, which
    // would otherwise be written as a real duration.
    if (!CommandLineUtils::IsHeadlessMode() || !_stopwatches.has_value() ||
        !_stopwatches->contains(eventName))
    {
        return;
    }
    const int seconds = GetMetricDuration(eventName);
    // Written under no player, since the stopwatch is tied to the metric name alone.
    WriteMetrics(PlayerRef::None(), eventName, std::to_string(seconds), VTMetricUnit::Seconds, dimensions);
}

void VTMetricsManager::InitMetrics()
{
    if (!CommandLineUtils::IsHeadlessMode())
    {
        return;
    }
    // An existing map keeps its stopwatches from one match to the next; only the queue starts
    // afresh, so entries not yet pushed are dropped.
    if (!_stopwatches.has_value())
    {
        _stopwatches.emplace();
    }
    _pending.clear();
}

void VTMetricsManager::PushMetrics()
{
    if (!CommandLineUtils::IsHeadlessMode() || _pending.empty())
    {
        return;
    }
    const std::filesystem::path folder =
        std::filesystem::path(Platform::Application::PersistentDataPath()) / "metrics";
    std::error_code error;
    // The error code overload reports failure without throwing; if the folder is missing, opening
    // the file fails below and that is logged.
    std::filesystem::create_directories(folder, error);
    // Append mode keeps the lines of earlier pushes.
    std::ofstream file(folder / "metrics.jsonl", std::ios::app);
    if (!file)
    {
        Platform::Debug::LogError("Could not write the match metrics to " +
                                  (folder / "metrics.jsonl").string());
        // The queue is left as it is, so a later push can try again unless InitMetrics clears it
        // first.
        return;
    }
    for (const MetricEntry& entry : _pending)
    {
        nlohmann::json line;
        line["player"] = entry.Player.ToString();
        line["event"] = entry.EventName;
        line["value"] = entry.EventValue;
        line["unit"] = UnitName(entry.Unit);
        line["dimensions"] = VTMetricDimension::BuildDimensionString(entry.Dimensions);
        line["time"] =
            std::chrono::duration_cast<std::chrono::milliseconds>(entry.Time.time_since_epoch()).count();
        if (!_metricsBucketPath.empty())
        {
            line["bucket"] = _metricsBucketPath;
        }
        // The -1 keeps each entry on a single line, and replace swaps invalid UTF-8 for a
        // substitute character instead of throwing, which would end the loop before the remaining
        // entries.
        file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    // Emptied so that the next push does not write these entries twice.
    _pending.clear();
}

} // namespace Vantrel::Core
