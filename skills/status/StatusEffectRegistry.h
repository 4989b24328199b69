#pragma once

#include "match/core/skills/status/IStatusEffectRegistry.h"

#include <string>

namespace Vantrel::Platform
{
class Transform;
}
namespace Vantrel::Platform::Net
{
class PlayerRef;
}

namespace Vantrel::Engine::StatusEffect
{

// The status-effect kinds by buff type, and what a live buff shows on every peer: its visual from the
// effect pools, its sound, the attacker's hit feedback and the victim's gauge refund.
class StatusEffectRegistry final : public IStatusEffectRegistry
{
public:
    // The kind of the buff type; a value outside the known types makes a stumble.
    std::unique_ptr<IStatusEffect> Create(Data::BuffType type) override;
    Platform::GameObject* ShowBuff(const NetworkActionData& data,
                                   Platform::Net::NetworkRunner& runner) override;
    void HideBuff(const NetworkActionData& data, Platform::GameObject* shown,
                  Platform::Net::NetworkRunner& runner) override;

    // The victim of a hit recovers gauge by the attacking skill's "on hit" value.
    static void SkillRecoveryOnHit(const Platform::Net::PlayerRef& player, int skillId);
    // A pooled visual of the path under the parent at the local position, scale 1, active; null when no
    // pool holds the path.
    static Platform::GameObject* Attach(const std::string& path, Platform::Transform* parent,
                                        const Platform::Vector3& localPosition);
};

} // namespace Vantrel::Engine::StatusEffect
