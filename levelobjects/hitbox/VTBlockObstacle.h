#pragma once

#include "data/tables/EffectData.h"
#include "levelobjects/hitbox/VTOnHitboxBase.h"
#include "levelobjects/registry/IGridObject.h"
#include "match/core/skills/effect/IDestruction.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Transform.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"

namespace Vantrel::Engine::LevelObjects
{

// A breakable block placed by a level asset. A runner touching it gets the short stumble (buff 1001, 0.5 s)
// and the block falls; an effect of a kind that breaks it smashes it with "Break!". It comes back when its
// respawn timer runs out. Another breakable block never breaks it.
class VTBlockObstacle final : public Platform::Cloneable<VTBlockObstacle, VTOnHitboxBase<Data::EffectData>>,
                              public IGridObject,
                              public IDestruction
{
public:
    static constexpr int HitBuffId = 1001;
    static constexpr float HitBuffSeconds = 0.5f;
    static constexpr int FallSoundId = 11;

    Platform::Net::Networked<Platform::Net::TickTimer> RespawnTimer{this, "RespawnTimer"};
    Platform::Net::Networked<bool> IsDestroyedByEffect{this, "IsDestroyedByEffect"};

    VTBlockObstacle() = default;
    VTBlockObstacle(const VTBlockObstacle& other);

    Platform::Vector2Int Grid() const override { return _grid; }
    bool IsActivated() const override;
    bool OnHit(Platform::GameObject& object) override;
    void OnTriggerStay(Platform::Collider& other) override;

    const Data::SkillDestructionData* GetDestructionData() const override { return _skillDestructionData; }
    // Smashed by an effect (state authority): "Break!", the fall and the respawn timer.
    void OnDestruction() override;

    void Spawned() override;
    bool IsModelShown() const;

protected:
    void TickStep() override;

private:
    void Fall();
    void Show(bool shown);

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(VTBlockObstacle, _model);
    Platform::Ref<Platform::Transform> _particle;
    VANTREL_FIELD(VTBlockObstacle, _particle);
    float _respawnInterval = 3.0f;
    VANTREL_FIELD(VTBlockObstacle, _respawnInterval);

    Platform::Vector2Int _grid{1, 1};
    const Data::SkillDestructionData* _skillDestructionData = nullptr;
};

} // namespace Vantrel::Engine::LevelObjects
