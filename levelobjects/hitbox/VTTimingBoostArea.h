#pragma once

#include "data/tables/EffectData.h"
#include "levelobjects/hitbox/VTOnHitboxBase.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Engine::LevelObjects
{

class VTBlockObstacle;

// A wall-jump timing area placed by a level asset, usually with a breakable block among its children: the
// first runner to touch it while it is shown has its wall-jump timing reset on every change of its movement
// state, except into falling, jumping, wall jumping and wall sliding. The area disappears and reappears with
// its block.
class VTTimingBoostArea final
    : public Platform::Cloneable<VTTimingBoostArea, VTOnHitboxBase<Data::EffectData>>,
      public IGridObject
{
public:
    VTTimingBoostArea() = default;
    VTTimingBoostArea(const VTTimingBoostArea& other);

    Platform::Vector2Int Grid() const override { return _grid; }
    bool IsActivated() const override;
    bool OnHit(Platform::GameObject& object) override;
    VTBlockObstacle* BlockObstacle() const;
    bool IsModelShown() const;

    // Whether a change into the state resets the runner's wall-jump timing.
    static bool ResetsTiming(ObjectStates::MovementStates state);

protected:
    void Awake() override;
    void TickStep() override;

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(VTTimingBoostArea, _model);

    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<VTBlockObstacle> _blockObstacle;
};

} // namespace Vantrel::Engine::LevelObjects
