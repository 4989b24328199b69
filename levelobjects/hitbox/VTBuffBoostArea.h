#pragma once

#include "data/tables/EffectData.h"
#include "levelobjects/hitbox/VTOnHitboxBase.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine::LevelObjects
{

// A boost area placed by a level asset: the first runner to touch it gets the boost of kind Buff; its trigger
// comes back only when the object is enabled again.
class VTBuffBoostArea final : public Platform::Cloneable<VTBuffBoostArea, VTOnHitboxBase<Data::EffectData>>,
                              public IGridObject
{
public:
    VTBuffBoostArea() = default;
    VTBuffBoostArea(const VTBuffBoostArea& other) : Cloneable(other), IGridObject(other), _grid(other._grid)
    {
    }

    Platform::Vector2Int Grid() const override { return _grid; }
    bool IsActivated() const override { return true; }
    bool OnHit(Platform::GameObject& object) override;

private:
    Platform::Vector2Int _grid{1, 1};
};

} // namespace Vantrel::Engine::LevelObjects
