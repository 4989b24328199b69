#pragma once

#include "match/core/session/records/PlayerInfoNetworkStruct.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vantrel::Engine::Data
{
class DataStore;
struct EffectData;
} // namespace Vantrel::Engine::Data

namespace Vantrel::Engine
{

// The effect sounds a match can play, worked out from the participants (their deck items, each item once,
// and their runner's skill chain) and the level's projectile shooters, in the order the match scene fetches
// them, and the count the loading bar is given for them. The two differ on purpose: an item effect's idle
// sound is counted but not fetched, and only a runner's first skill is counted while every skill of its
// chain is fetched. A skill chain that comes back to a skill already walked ends there.
class MatchSoundPlan
{
public:
    // Whether a sound id still needs its clip (in the sound table, not a common sound, not loaded or
    // loading).
    using NeedsLoading = std::function<bool(int soundId)>;

    MatchSoundPlan(const Data::DataStore& data, NeedsLoading needsLoading)
        : _data(data), _needsLoading(std::move(needsLoading))
    {
    }

    // The candidate sound ids in fetch order (each still tested when its turn comes; repeats included).
    std::vector<int> FetchOrder(const std::vector<PlayerInfoNetworkStruct>& players,
                                const std::vector<std::int32_t>& shooterProjectileIds) const;
    // The sounds counted for the loading bar beyond the common ones.
    std::int32_t Count(const std::vector<PlayerInfoNetworkStruct>& players,
                       const std::vector<std::int32_t>& shooterProjectileIds) const;

private:
    const Data::EffectData* Effect(std::int32_t id) const;
    const Data::EffectData* ShooterEffect(std::int32_t projectileId) const;
    std::int32_t CountOf(const Data::EffectData& effect, bool withIdle) const;

    const Data::DataStore& _data;
    NeedsLoading _needsLoading;
};

} // namespace Vantrel::Engine
