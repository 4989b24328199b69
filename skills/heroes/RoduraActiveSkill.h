#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "skills/effect/VTNetworkEffect.h"

#include <vector>

namespace Vantrel::Engine
{

// Rodura's caster: a casting mark at each eruption point in front of her, a short casting time, then the
// eruptions one after another, each after its own delay, spawned by the state authority with the level's
// size and stun length. Every peer runs the sequences (marks and sounds); eruptions still pending when the
// caster ends are dropped.
class RoduraActiveSkill final : public Platform::Cloneable<RoduraActiveSkill, VTNetworkEffect>
{
public:
    static constexpr const char* CASTING_EFFECT_PATH = "vp_vfx_roduraskill_v3_cast";

    RoduraActiveSkill() = default;
    RoduraActiveSkill(const RoduraActiveSkill& other) : Cloneable(other), _castingTime(other._castingTime) {}

    bool IsActivated() const override { return true; }
    void Spawned() override;

    // The caster's position moved along x by the point's distance, ahead of where it faces.
    Platform::Vector3 CalcSpawnPos(int i) const;
    // A casting mark from the visual pool placed at pos, or null without a pool.
    Platform::GameObject* CreateCastingEffect(const Platform::Vector3& pos);
    // The speed the casting marks' particles play at: their half-second look over the casting time.
    float CastingParticleSpeed() const { return _castingTime > 0.0f ? 0.5f / _castingTime : 0.0f; }
    // Eruptions the level describes in full (its count, limited to every list's length).
    int FireCount() const { return _fireCount; }

private:
    Platform::Task<void> ShowCastingEffect(Platform::CancellationToken token);
    Platform::Task<void> CreateFireEffect(Platform::CancellationToken token);
    void SpawnFire(int i, float stun, float size);

    float _castingTime = 0.25f;
    VANTREL_FIELD(RoduraActiveSkill, _castingTime);
    std::vector<float> _spawnPos;
    int _fireCount = 0;
};

} // namespace Vantrel::Engine
