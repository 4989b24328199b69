#pragma once

#include "data/tables/BuffType.h"
#include "match/core/hero/IStatusEffectHost.h"
#include "match/core/skills/effects/NetworkActionData.h"
#include "match/core/skills/status/IStatusEffect.h"
#include "platform/net/NetworkDictionary.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}
namespace Vantrel::Platform::Net
{
class NetworkBehaviour;
}
namespace Vantrel::Engine::Data
{
struct BuffData;
}

namespace Vantrel::Engine
{

// The status effects a runner hosts: the live effects where they were applied, in the order they were
// applied, and the networked table of their buffs that every peer reads and shows.
class AgentStatusEffects final : public IStatusEffectHost
{
public:
    static constexpr std::size_t Capacity = 7;
    using Table = Platform::Net::NetworkDictionary<std::int32_t, NetworkActionData, Capacity>;
    using TableEntries = std::vector<std::pair<std::int32_t, NetworkActionData>>;

    AgentStatusEffects(Platform::Net::NetworkBehaviour& owner, Table& table) : _owner(owner), _table(table) {}
    AgentStatusEffects(const AgentStatusEffects&) = delete;
    AgentStatusEffects& operator=(const AgentStatusEffects&) = delete;

    // ---- the live effects (where they were applied)
    StatusEffect::IStatusEffect* Get(std::int32_t buffId) const;
    // The first live effect of the buff type, or null.
    StatusEffect::IStatusEffect* Get(Data::BuffType buffType) const;
    bool HasStatusEffect(std::int32_t buffId) const override;
    std::size_t LiveCount() const { return _live.size(); }
    // The buff id of the first live effect of the type.
    std::optional<std::int32_t> FirstOfType(Data::BuffType buffType) const;
    // The live effects whose buffs erase buffs of the type.
    std::vector<std::int32_t> ErasedBy(Data::BuffType buffType) const;
    // Whether a live effect keeps the buff (or damage) off; blockedBuffId gets that effect's buff id (0
    // otherwise).
    bool TryBlockStatusEffect(const Data::BuffData& toBlock, std::int32_t& blockedBuffId) const;
    bool TryBlockDamage(std::int32_t& blockedBuffId) const;
    // The live list or the table has no room for one more effect.
    bool Full() const;
    // Records an activated effect in the live list and its buff in the table (there is room).
    void Record(const ObjectActionData& objectActionData,
                std::unique_ptr<StatusEffect::IStatusEffect> effect);
    // Takes the live effect of the buff out of the list and the table (null when there is none); the caller
    // deactivates it.
    std::unique_ptr<StatusEffect::IStatusEffect> Take(std::int32_t buffId);
    void DeactivateAll();

    // ---- the networked table (every peer)
    // Some entry is a buff of the type.
    bool HasNetworkBuff(Data::BuffType buffType) const override;
    // Some entry blocks input.
    bool IsInputBlocked() const;
    std::size_t NetworkCount() const { return _table.Count(); }
    // Shows the effect objects of the entries new since `previous` and hides those of the entries gone.
    void OnTableChanged(const TableEntries& previous);
    void HideAllObjects();

private:
    using Entry = std::pair<std::int32_t, std::unique_ptr<StatusEffect::IStatusEffect>>;

    const Entry* FindLive(std::int32_t buffId) const;

    Platform::Net::NetworkBehaviour& _owner;
    Table& _table;
    // At most the table's capacity.
    std::vector<Entry> _live;
    TableEntries _previousEntries;
    std::vector<std::pair<std::int32_t, Platform::GameObject*>> _shownObjects;
};

} // namespace Vantrel::Engine
