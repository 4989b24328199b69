#pragma once

#include "match/core/backend/MissionInfo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vantrel::Engine
{

// Saved mission progress by key. The account clears it with itself and carries it through its saved form.
class MissionContainer
{
public:
    const std::map<std::int32_t, std::vector<MissionInfo>>& Missions() const { return _missions; }
    std::map<std::int32_t, std::vector<MissionInfo>>& Missions() { return _missions; }

    void Clear() { _missions.clear(); }

private:
    std::map<std::int32_t, std::vector<MissionInfo>> _missions;
};

} // namespace Vantrel::Engine
