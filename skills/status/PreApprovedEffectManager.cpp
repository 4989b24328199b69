/*
 * Keeps early-applied effects grouped by the application that made them, so one verdict settles
 * the whole group. A key that was never registered, or is already settled, is ignored.
 */
#include "skills/status/PreApprovedEffectManager.h"

namespace Vantrel::Engine::StatusEffect
{

void PreApprovedEffectManager::Register(const Key& key, std::shared_ptr<IStatusEffect> effect)
{
    if (effect != nullptr)
    {
        _effects[key].push_back(std::move(effect));
    }
}

void PreApprovedEffectManager::Reject(const Key& key)
{
    const auto found = _effects.find(key);
    if (found == _effects.end())
    {
        return;
    }
    // The list leaves the map before any effect is deactivated, so a Deactivate that comes back to
    // this manager cannot disturb the loop.
    const std::vector<std::shared_ptr<IStatusEffect>> rejected = std::move(found->second);
    _effects.erase(found);
    for (const std::shared_ptr<IStatusEffect>& effect : rejected)
    {
        effect->Deactivate();
    }
}

std::size_t PreApprovedEffectManager::Count(const Key& key) const
{
    const auto found = _effects.find(key);
    return found == _effects.end() ? 0u : found->second.size();
}

} // namespace Vantrel::Engine::StatusEffect
