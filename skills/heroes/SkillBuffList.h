#pragma once

#include "match/core/hero/IAgent.h"
#include "platform/net/NetworkId.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

struct VTEffectData;

// The buff list a hero skill hands to one agent, from the "buffs" array of its skill level. The array's
// elements carry the target's keys ("buff_id", "buff_duration") and the user's keys ("owner_buff_id",
// "owner_buff_duration"); a skill reads the pair that concerns the agent. Reads are guarded as the effect
// base's: a missing array reads empty, an element without that id (0) or with an id missing from the buff
// table is skipped, a missing duration reads 0.
class SkillBuffList
{
public:
    struct Keys
    {
        const char* Id;
        const char* Duration;
    };
    static constexpr Keys Target{"buff_id", "buff_duration"};
    static constexpr Keys Owner{"owner_buff_id", "owner_buff_duration"};

    SkillBuffList() = delete;

    // The (buff id, seconds) pairs of the array in its order, each id known to the buff table.
    static std::vector<std::pair<std::int32_t, float>> Read(const nlohmann::json* levelData, Keys keys);

    // The entries for the agent of the network id: the effect's record with the target, the buff, the
    // current tick as start and the current tick advanced by the pair's seconds (or by `seconds` when given)
    // as end.
    static std::vector<BuffApplication> For(const std::vector<std::pair<std::int32_t, float>>& buffs,
                                            const VTEffectData& effect, Platform::Net::NetworkId target,
                                            const Platform::Net::NetworkRunner& runner,
                                            std::optional<float> seconds = std::nullopt);
    static std::vector<BuffApplication> For(const nlohmann::json* levelData, Keys keys,
                                            const VTEffectData& effect, Platform::Net::NetworkId target,
                                            const Platform::Net::NetworkRunner& runner)
    {
        return For(Read(levelData, keys), effect, target, runner);
    }
};

} // namespace Vantrel::Engine
