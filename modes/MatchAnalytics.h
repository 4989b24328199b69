#pragma once

#include "platform/services/IAnalytics.h"

#include <memory>

namespace Vantrel::Engine
{

// Where the match's analytics events go ("average_fps" at the game result). Start-up sets the program's
// analytics; without one the events are dropped.
class MatchAnalytics
{
public:
    MatchAnalytics() = delete;

    static constexpr const char* AverageFpsEvent = "average_fps";
    static constexpr const char* FpsParameter = "fps";

    static void SetAnalytics(std::shared_ptr<Platform::Services::IAnalytics> analytics)
    {
        Slot() = analytics;
    }
    static Platform::Services::IAnalytics* Analytics() { return Slot().get(); }

private:
    static std::shared_ptr<Platform::Services::IAnalytics>& Slot()
    {
        static std::shared_ptr<Platform::Services::IAnalytics> analytics;
        return analytics;
    }
};

} // namespace Vantrel::Engine
