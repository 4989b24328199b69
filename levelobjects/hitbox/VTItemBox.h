#pragma once

#include "data/tables/EffectData.h"
#include "levelobjects/hitbox/VTOnHitboxBase.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Transform.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"

namespace Vantrel::Engine::LevelObjects
{

// An item box placed by a level asset: a runner with a free item slot that touches it takes an item and the
// box opens until its respawn timer runs out. A runner whose slot is full stays inside without taking it, and
// takes it as soon as its slot frees while it is still inside.
class VTItemBox final : public Platform::Cloneable<VTItemBox, VTOnHitboxBase<Data::EffectData>>,
                        public IGridObject
{
public:
    static constexpr int OpenSoundId = 9;
    static constexpr const char* OpenStateName = "On";

    Platform::Net::Networked<Platform::Net::TickTimer> RespawnTimer{this, "RespawnTimer"};

    VTItemBox() = default;
    VTItemBox(const VTItemBox& other);

    Platform::Vector2Int Grid() const override { return _grid; }
    bool IsActivated() const override;
    bool OnHit(Platform::GameObject& object) override;
    void Spawned() override;
    bool IsModelShown() const;

protected:
    void TickStep() override;

private:
    void Open(bool withSound);
    void Close();

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(VTItemBox, _model);
    Platform::Ref<Platform::Transform> _particle;
    VANTREL_FIELD(VTItemBox, _particle);
    float _respawnInterval = 3.0f;
    VANTREL_FIELD(VTItemBox, _respawnInterval);

    Platform::Vector2Int _grid{1, 1};
};

} // namespace Vantrel::Engine::LevelObjects
