#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{

// One step of the welcome attendance event. Store table WelcomeAttendanceData.
struct WelcomeAttendanceData
{
    std::string TaskId;
    int32_t Point = 0;
    std::vector<std::string> RewardIds;
    std::string RewardsIconPath;

    // RewardsIconPath, else the icon of the content of the row's single reward, else the empty text.
    std::string IconPath() const;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("TaskId", self.TaskId);
        visit("Point", self.Point);
        visit("RewardIds", self.RewardIds);
        visit("RewardsIconPath", self.RewardsIconPath);
    }
};

} // namespace Vantrel::Engine::Data
