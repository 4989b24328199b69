#pragma once

#include "match/core/hero/IAgent.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

struct VTEffectData;

// The buff entries an effect hands to one target, read from its skill level's "buffs" array: each element
// with a known "buff_id" gives the record of the effect for the target, from now for "buff_duration" seconds.
// The reads are guarded: a missing or malformed array reads empty, an unreadable duration reads 0 (a data
// error, logged once per skill and level), an element without a buff id (0: the owner's or target's keys
// only) is skipped silently and an unknown buff id is skipped and logged.
class EffectBuffEntries
{
public:
    EffectBuffEntries() = delete;

    static std::vector<BuffApplication> ForTarget(const nlohmann::json* levelData, const VTEffectData& effect,
                                                  const IAgent& target,
                                                  const Platform::Net::NetworkRunner& runner);
};

} // namespace Vantrel::Engine
