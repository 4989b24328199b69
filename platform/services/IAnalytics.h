#pragma once

#include "platform/services/AnalyticsParameter.h"

#include <string_view>
#include <vector>

namespace Vantrel::Platform::Services
{

// Where the game's analytics go: screen views, named events with parameters, user properties. Event and
// parameter names are 1 to 40 letters, digits and underscores, starting with a letter; events with other
// names are dropped with a warning. Implementations never throw to the caller.
class IAnalytics
{
public:
    static constexpr const char* kScreenViewEvent = "screen_view";
    static constexpr const char* kScreenNameParameter = "screen_name";
    static constexpr const char* kScreenClassParameter = "screen_class";

    virtual ~IAnalytics() = default;

    // The "screen_view" event with "screen_name" and "screen_class", then the extra parameters.
    virtual void LogScreenView(std::string_view screenName, std::string_view screenClass,
                               const std::vector<AnalyticsParameter>& extra = {}) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;

    // Whether a name is acceptable for an event, a parameter or a user property.
    static bool IsValidName(std::string_view name);
};

} // namespace Vantrel::Platform::Services
