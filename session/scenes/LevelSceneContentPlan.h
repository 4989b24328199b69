#pragma once

#include "match/core/session/records/PlayerInfoNetworkStruct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::Data
{
class DataStore;
struct EffectData;
} // namespace Vantrel::Engine::Data

namespace Vantrel::Engine
{

// What a level scene pools for a match, worked out from the data tables and the match's participants: the
// distinct deck items, the effect and screen-effect addresses their effects reach through hit and end
// effects, every buff's effect addresses, and the load steps each of these is counted as. Pure: it reads
// the tables it is given and changes nothing.
class LevelSceneContentPlan
{
public:
    struct ItemEffectPaths
    {
        // In the order met; a path reached twice is listed twice.
        std::vector<std::string> EffectPaths;
        std::vector<std::string> UIEffectPaths;
    };

    explicit LevelSceneContentPlan(const Data::DataStore& data) : _data(data) {}

    // The distinct item ids of every deck slot of every participant, in the order first met (an empty
    // slot's 0 included).
    static std::vector<std::int32_t> DeckItemIds(const std::vector<PlayerInfoNetworkStruct>& players);

    // The effect addresses of the items, each effect followed by its hit and end effects (chained), and the
    // screen-effect addresses of their start, hit and end screen effects. Items without a record are
    // skipped; an effect chain that comes back to an effect it is already inside ends there.
    ItemEffectPaths ItemEffects(const std::vector<std::int32_t>& itemIds) const;
    // The load steps of ItemEffects: one per effect reached and one per screen effect with a record.
    std::int32_t ItemLoadCount(const std::vector<std::int32_t>& itemIds) const;

    // Every buff's effect address then its other effect address, in table order, empty ones included.
    std::vector<std::string> BuffEffectPaths() const;
    // Two steps (a location lookup and an instantiation) per non-empty buff effect address.
    std::int32_t BuffLoadCount() const;

    const Data::EffectData* Effect(std::int32_t id) const;

private:
    void AddEffectPaths(std::int32_t effectId, ItemEffectPaths& paths,
                        std::vector<std::int32_t>& walking) const;
    std::int32_t CountEffect(std::int32_t effectId, std::vector<std::int32_t>& walking) const;

    const Data::DataStore& _data;
};

} // namespace Vantrel::Engine
