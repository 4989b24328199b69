#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/WordCodec.h"
#include "platform/physics/RaycastHit.h"
#include "skills/effect/VTNetworkEffect.h"
#include "skills/heroes/RivudActiveSkillEvent.h"

#include <functional>
#include <set>
#include <span>

namespace Vantrel::Engine
{

class VTNetworkObjectController;

// Where Rivud's strike started, where its marked target stood, and how the path indicator lies.
struct SkillSyncData
{
    Platform::Vector3 ActivePos;
    Platform::Vector3 HitPos;
    Platform::Vector3 Forward;
    Platform::Vector3 Scale;
    Platform::Vector3 Rotation;

    bool operator==(const SkillSyncData&) const = default;
};
VANTREL_NET_STRUCT(SkillSyncData, ActivePos, HitPos, Forward, Scale, Rotation)

// Rivud's strike: with a marked target Rivud is put onto it at once; without one he is driven straight ahead
// at "move_speed", out of control, for the whole life. At the end the marked target and every runner a box
// swept along his path touches get the level's buffs, and the target's markers go. Every peer runs the
// spawn, the drive and the sweep; only the state authority's buffs count.
class RivudActiveSkillB final : public Platform::Cloneable<RivudActiveSkillB, VTNetworkEffect>,
                                public Platform::EventListener<RivudActiveSkillEvent>
{
public:
    static constexpr int STRIKE_SOUND_ID = 50;
    static constexpr int MAX_SWEEP_HITS = 4;

    Platform::Net::Networked<SkillSyncData> SyncData{this, "SyncData",
                                                     &RivudActiveSkillB::OnRivudSkillSyncData};

    RivudActiveSkillB() = default;
    RivudActiveSkillB(const RivudActiveSkillB& other);

    bool IsActivated() const override { return true; }
    void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                 const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition) override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnEvent(const RivudActiveSkillEvent& e) override;
    using VTNetworkEffect::OnEvent;

    IAgent* AimTarget() const { return _aimTargetAgent; }
    Platform::Vector3 CalcEffectSize() const;

private:
    void OnRivudSkillSyncData();
    void ShowActiveEffect();
    Platform::Task<void> MoveToAimTarget(Platform::CancellationToken token);
    void Attack();
    void ApplyBuff(VTNetworkObjectController* controller);
    void ConvertHitToTarget(std::span<const Platform::RaycastHit> hits,
                            const std::function<void(VTNetworkObjectController*)>& action);
    void ShowHitEffect();
    IAgent* OwnerAgent() const;

    std::set<Platform::Net::PlayerRef> _hitTargets;
    IAgent* _aimTargetAgent = nullptr;
    float _moveSpeed = 0.0f;
    Platform::Vector3 _startOwnerPos;
    Platform::Vector3 _startOwnerDir;
    bool _released = false;
    Platform::Ref<Platform::GameObject> _indicatorEffect;
    float _effectRatio = 1.0f;
    VANTREL_FIELD(RivudActiveSkillB, _effectRatio);
    Platform::Vector3 _effectDefaultSize = Platform::Vector3::One();
    VANTREL_FIELD(RivudActiveSkillB, _effectDefaultSize);
    Platform::Vector3 _rayCastSize{1.0f, 3.0f, 1.0f};
    VANTREL_FIELD(RivudActiveSkillB, _rayCastSize);
};

} // namespace Vantrel::Engine
