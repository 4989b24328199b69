#pragma once

#include "framework/metrics/IVTMetricsLoggable.h"
#include "framework/metrics/MetricEntry.h"
#include "framework/metrics/MetricStopwatch.h"
#include "framework/metrics/VTMetricDimension.h"
#include "framework/metrics/VTMetricUnit.h"
#include "framework/tools/CommandLineUtils.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/PersistentSingleton.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vantrel::Core
{

// Gameplay metrics of a match for the dedicated server: counts of actions, durations and per-player values,
// reported with a metric name or a record type, a player and optional dimensions. The collecting paths run
// only in the headless build; in the client build the final writer is empty, so nothing is stored, printed
// or sent. A persistent single instance, created by the first call that reaches it.
//
// In the headless build the final writer keeps each metric (PendingMetrics) until PushMetrics writes them as
// JSON lines to "metrics/metrics.jsonl" under the persistent data path.
class VTMetricsManager : public Platform::PersistentSingleton<VTMetricsManager>
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using UtcClock = std::function<std::chrono::system_clock::time_point()>;
    using RoundStartSource = std::function<std::optional<std::chrono::system_clock::time_point>()>;

    static constexpr const char* MatchTime = "match_time";
    static constexpr const char* RoundTime = "round_time";
    static constexpr const char* AgentDead = "agent_dead";
    static constexpr const char* SkillUse = "skill_use";
    static constexpr const char* WireUse = "wire_use";
    static constexpr const char* JumpUse = "jump_use";
    static constexpr const char* WallJumpUse = "wall_jump_use";
    static constexpr const char* WireJumpUse = "wire_jump_use";
    static constexpr const char* SlideUse = "slide_use";
    static constexpr const char* ItemUse = "item_use";

    VTMetricsManager();
    ~VTMetricsManager() override;

    // ---- wiring
    // The storage-tool form of the current stage's metrics upload path; the backend sets it at start-up.
    void SetMetricsBucketPath(std::string path) { _metricsBucketPath = std::move(path); }
    const std::string& MetricsBucketPath() const { return _metricsBucketPath; }
    // The UTC time at which the running phase of the current round began (none outside a match).
    void SetRoundStartSource(RoundStartSource source) { _roundStart = std::move(source); }
    std::optional<std::chrono::system_clock::time_point> RoundStartTime() const;
    // Clocks (the system's by default).
    void SetUtcClock(UtcClock clock) { _utcNow = std::move(clock); }
    std::chrono::system_clock::time_point UtcNow() const { return _utcNow(); }
    void SetMonotonicClock(MetricStopwatch::Clock clock);

    // ---- writers
    // The final writer: empty in the client build.
    void WriteMetrics(PlayerRef player, const std::string& eventName, const std::string& eventValue,
                      VTMetricUnit unit, const VTMetricDimensions& dimensions = {});
    // The value as text (shortest form, invariant), then the final writer.
    void WriteMetrics(PlayerRef player, const std::string& eventName, float eventValue, VTMetricUnit unit);

    template <class T> void WriteMetrics(PlayerRef player, const VTMetricDimensions& dimensions = {})
    {
        if (CommandLineUtils::IsHeadlessMode())
        {
            GetLog<T>().LogMetrics(player, dimensions);
        }
    }
    template <class T>
    void WriteMetrics(PlayerRef player, const std::vector<int>& deckItemIds,
                      const VTMetricDimensions& dimensions)
    {
        if (CommandLineUtils::IsHeadlessMode())
        {
            GetLog<T>().LogMetrics(player, deckItemIds, dimensions);
        }
    }
    // A deck of items that carry an ItemId (the game's deck items).
    template <class T, class TDeckItem>
    requires requires(const TDeckItem& item) { static_cast<int>(item.ItemId); }
    void WriteMetrics(PlayerRef player, const std::vector<TDeckItem>& deck,
                      const VTMetricDimensions& dimensions)
    {
        if (CommandLineUtils::IsHeadlessMode())
        {
            std::vector<int> ids;
            ids.reserve(deck.size());
            for (const TDeckItem& item : deck)
            {
                ids.push_back(static_cast<int>(item.ItemId));
            }
            GetLog<T>().LogMetrics(player, ids, dimensions);
        }
    }
    template <class T> void WriteMetrics(PlayerRef player, float value, const VTMetricDimensions& dimensions)
    {
        if (CommandLineUtils::IsHeadlessMode())
        {
            GetLog<T>().LogMetrics(player, value, dimensions);
        }
    }
    template <class T>
    void WriteMetrics(PlayerRef player, const std::string& value, const VTMetricDimensions& dimensions)
    {
        if (CommandLineUtils::IsHeadlessMode())
        {
            GetLog<T>().LogMetrics(player, value, dimensions);
        }
    }
    template <class T>
    void WriteMetrics(PlayerRef player, const Platform::Vector2& location,
                      const VTMetricDimensions& dimensions)
    {
        if (CommandLineUtils::IsHeadlessMode())
        {
            GetLog<T>().LogMetrics(player, location, dimensions);
        }
    }

    // T's record, made on first use and kept for the process.
    template <class T> T& GetLog()
    {
        auto& slot = _logs[std::type_index(typeid(T))];
        if (!slot)
        {
            slot = std::make_unique<T>();
        }
        return static_cast<T&>(*slot);
    }

    // ---- stopwatches
    // Resets and starts the stopwatch of T's metric name (headless build, once InitMetrics made the map).
    template <class T> void StartMetricStopwatch()
    {
        if (CommandLineUtils::IsHeadlessMode() && _stopwatches.has_value())
        {
            RestartStopwatch(GetLog<T>().MetricName());
        }
    }
    // Stops the stopwatch and returns its total elapsed whole seconds; 0 without one or in the client build.
    int GetMetricDuration(const std::string& eventName);
    void StartMetricStopwatch(const std::string& eventName);
    // Stops the stopwatch and writes its total seconds under its name.
    void RecordMetricStopwatch(const std::string& eventName, const VTMetricDimensions& dimensions = {});
    bool HasStopwatchMap() const { return _stopwatches.has_value(); }

    // ---- life of a match's metrics (empty in the client build)
    void InitMetrics();
    void PushMetrics();
    bool ShouldReport() const { return false; }

    const std::vector<MetricEntry>& PendingMetrics() const { return _pending; }

private:
    void RestartStopwatch(const std::string& name);

    std::string _metricsBucketPath;
    RoundStartSource _roundStart;
    UtcClock _utcNow;
    MetricStopwatch::Clock _monotonicNow;
    std::unordered_map<std::type_index, std::unique_ptr<IVTMetricsLoggable>> _logs;
    std::optional<std::map<std::string, MetricStopwatch>> _stopwatches;
    std::vector<MetricEntry> _pending;
};

} // namespace Vantrel::Core
