#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

// Vovo's charged sprint: while it lives Vovo's ground and air top speeds are raised by a bonus of his race
// rank and his model shows the skill look. At its end in a running match (or in the game lobby) a burst
// visual plays, every enemy still inside the sphere gets the level's buffs and damage and Vovo the owner
// buffs. The speed bonus is always taken back at the end. Level objects are broken only in the last 0.25 s.
class VovoActiveSkillEffect final : public Platform::Cloneable<VovoActiveSkillEffect, VTNetworkEffect>
{
public:
    static constexpr float MAXIMUM_RADIUS = 3.5f;
    static constexpr float MAXIMUM_SCALE = 1.0f;
    static constexpr float DESTRUCTION_WINDOW = 0.25f;
    static constexpr const char* SKILL_MATERIAL_FLOAT = "_UseVovoSkill";

    // Radius over MAXIMUM_RADIUS, set by the state authority at spawn; kept to 0.001 on the wire.
    Platform::Net::Networked<float> EffectScaleRatio{this, "EffectScaleRatio"};

    VovoActiveSkillEffect() = default;
    VovoActiveSkillEffect(const VovoActiveSkillEffect& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    const Data::SkillDestructionData* GetDestructionData() const override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The template's burst-area visual, scaled by the ratio.
    void SetEffectTransform(Platform::Transform* area) { _effectTransform = area; }
    float AdditionalGroundMaxSpeed() const { return _additionalGroundMaxSpeed; }
    float AdditionalAirMaxSpeed() const { return _additionalAirMaxSpeed; }

private:
    void SetColliderRadius();
    void CalcAdditionalMaxSpeed();
    void UpdateGroundAndAirMaxSpeed(bool isReset);
    void SetSkillMaterial(bool activate);
    void ShowHitEffect();
    void AttackLightning();
    void ApplyOwnerSlow();
    bool EndsWithBurst() const;

    Platform::Ref<Platform::Transform> _effectTransform;
    VANTREL_FIELD(VovoActiveSkillEffect, _effectTransform);
    float _additionalGroundMaxSpeed = 0.0f;
    float _additionalAirMaxSpeed = 0.0f;
    // The bonus stands in the owner's stats on this peer (taken back once, at the end).
    bool _bonusAdded = false;
};

} // namespace Vantrel::Engine
