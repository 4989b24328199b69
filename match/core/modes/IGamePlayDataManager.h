#pragma once

#include "data/tables/MissionType.h"
#include "match/core/modes/MissionRecord.h"
#include "platform/net/PlayerRef.h"

namespace Vantrel::Engine
{

// The per-player match records for missions. The mode subsystem registers the process's one instance;
// without one nothing is recorded.
class IGamePlayDataManager
{
public:
    virtual ~IGamePlayDataManager() = default;

    // Appends a mission record for the player and mission.
    virtual void UpdateGamePlayData(Platform::Net::PlayerRef player, Data::MissionType missionType,
                                    const MissionRecord& record) = 0;

    static IGamePlayDataManager* Instance() { return Slot(); }
    static void SetInstance(IGamePlayDataManager* manager) { Slot() = manager; }

private:
    static IGamePlayDataManager*& Slot()
    {
        static IGamePlayDataManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
