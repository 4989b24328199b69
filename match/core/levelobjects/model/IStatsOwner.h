#pragma once

namespace Vantrel::Engine
{

// What a stat storage needs of the agent whose stats it keeps: whether this peer owns the agent's state
// (only there do buffs change the stats) and where to push the stats whenever they change.
class IStatsOwner
{
public:
    virtual ~IStatsOwner() = default;

    virtual bool IsStatsAuthority() const = 0;
    // Copies the storage's current values into the agent (movement settings and the like).
    virtual void UpdateHeroStats() = 0;
};

} // namespace Vantrel::Engine
