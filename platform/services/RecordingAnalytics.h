#pragma once

#include "platform/services/IAnalytics.h"

#include <mutex>
#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{

// Keeps what it is given in memory, for tests of the code that sends analytics (and for a build that wants
// to look at its own events). Invalid names are dropped as by every sink.
class RecordingAnalytics : public IAnalytics
{
public:
    struct Entry
    {
        // "event", "user_property" or "user_id".
        std::string kind;
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        std::string value;
    };

    void LogScreenView(std::string_view screenName, std::string_view screenClass,
                       const std::vector<AnalyticsParameter>& extra = {}) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;

    std::vector<Entry> Entries() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

} // namespace Vantrel::Platform::Services
