#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

// Sends Ruzavi's homing ghosts (state authority): one per other targetable runner among the first
// "ghost_count" places of the registry, "ghost_spawn_delay" apart.
class RuzaviSkillRootEffect final : public Platform::Cloneable<RuzaviSkillRootEffect, VTNetworkEffect>
{
public:
    RuzaviSkillRootEffect() = default;
    RuzaviSkillRootEffect(const RuzaviSkillRootEffect& other) : Cloneable(other) {}

    bool IsActivated() const override { return true; }
    void Spawned() override;

private:
    Platform::Task<void> MakeGhost(Platform::CancellationToken token);
    void SendGhost(const IAgent& agent);
};

} // namespace Vantrel::Engine
