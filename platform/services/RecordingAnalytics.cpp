/*
 * Keeps accepted analytics calls in memory, in the order they were recorded, for reading back with
 * Entries. Calls with an invalid name are dropped without a warning, and the mutex guards the
 * list.
 */
#include "platform/services/RecordingAnalytics.h"

namespace Vantrel::Platform::Services
{

void RecordingAnalytics::LogScreenView(std::string_view screenName, std::string_view screenClass,
                                       const std::vector<AnalyticsParameter>& extra)
{
    std::vector<AnalyticsParameter> parameters;
    parameters.emplace_back(kScreenNameParameter, std::string(screenName));
    parameters.emplace_back(kScreenClassParameter, std::string(screenClass));
    // Extras are appended without merging, so one that repeats a name above appears as a second
    // parameter.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    LogEvent(kScreenViewEvent, parameters);
}

void RecordingAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    if (!IsValidName(name))
    {
        return;
    }
    // The names are checked before the lock is taken, and one bad name drops the whole event.
    for (const AnalyticsParameter& parameter : parameters)
    {
        if (!IsValidName(parameter.name))
        {
            return;
        }
    }
    std::lock_guard lock(_mutex);
    _entries.push_back({"event", std::string(name), parameters, {}});
}

void RecordingAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    if (!IsValidName(name))
    {
        return;
    }
    std::lock_guard lock(_mutex);
    _entries.push_back({"user_property", std::string(name), {}, std::string(value)});
}

void RecordingAnalytics::SetUserId(std::string_view userId)
{
    std::lock_guard lock(_mutex);
    // A user id has no name, so the id goes in the last field, where SetUserProperty puts its
    // value.
    _entries.push_back({"user_id", {}, {}, std::string(userId)});
}

std::vector<RecordingAnalytics::Entry> RecordingAnalytics::Entries() const
{
    std::lock_guard lock(_mutex);
    // The caller gets a copy made under the lock, so later calls or Clear do not change it.
    return _entries;
}

void RecordingAnalytics::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}

} // namespace Vantrel::Platform::Services
