#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Engine::Data
{

// One upgrade level of the player's room. Store table RoomUpgradeData, keyed by Level.
struct RoomUpgradeData
{
    int32_t Level = 0;
    int32_t RunnerSlotCount = 0;
    int32_t UpgradeCost = 0;
    std::string ThumbnailPath;
    std::string RoomAssetPath;

    // Calls visit(name, field) for every field in declaration order; the name is the field's member name in
    // the data assets.
    template <typename Self, typename Visitor> static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("Level", self.Level);
        visit("RunnerSlotCount", self.RunnerSlotCount);
        visit("UpgradeCost", self.UpgradeCost);
        visit("ThumbnailPath", self.ThumbnailPath);
        visit("RoomAssetPath", self.RoomAssetPath);
    }
};

} // namespace Vantrel::Engine::Data
