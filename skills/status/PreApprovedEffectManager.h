#pragma once

#include "match/core/skills/status/IStatusEffect.h"
#include "platform/net/NetworkId.h"
#include "platform/toolkit/SceneSingleton.h"

#include <compare>
#include <map>
#include <memory>
#include <vector>

namespace Vantrel::Engine::StatusEffect
{

// The scene's status effects applied ahead of the state authority's confirmation, by the application that
// made them: approved ones are forgotten, rejected ones are deactivated.
class PreApprovedEffectManager final : public Platform::SceneSingleton<PreApprovedEffectManager>
{
public:
    struct Key
    {
        Platform::Net::NetworkId ID;
        int SkillID = 0;
        int StartTick = 0;
        Platform::Net::NetworkId UID;
        auto operator<=>(const Key&) const = default;
    };

    void Register(const Key& key, std::shared_ptr<IStatusEffect> effect);
    void Deregister(const Key& key) { _effects.erase(key); }
    void Approve(const Key& key) { Deregister(key); }
    // Deactivates every effect of the application and forgets them.
    void Reject(const Key& key);
    void Clear() { _effects.clear(); }
    std::size_t Count(const Key& key) const;

private:
    std::map<Key, std::vector<std::shared_ptr<IStatusEffect>>> _effects;
};

} // namespace Vantrel::Engine::StatusEffect
