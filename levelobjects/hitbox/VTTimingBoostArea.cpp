/*
 * Ties a callback to the runner that touches the area, and keeps the area's model in step with the
 * block found among its children. OnHit installs the callback, which later calls the boost trigger
 * on its own, without using the area again. TickStep copies the block's shown state to the model,
 * and that state in turn decides whether OnHit accepts a touch.
 */
#include "levelobjects/hitbox/VTTimingBoostArea.h"

#include "levelobjects/hitbox/VTBlockObstacle.h"
#include "match/core/items/IBoostTrigger.h"

namespace Vantrel::Engine::LevelObjects
{

VTTimingBoostArea::VTTimingBoostArea(const VTTimingBoostArea& other)
    : Cloneable(other), IGridObject(other), _model(other._model), _grid(other._grid)
{
}

void VTTimingBoostArea::Awake()
{
    // The base finds the collider that OnEnable and Collide work on, so this call must stay.
    VTOnHitboxBase::Awake();
    _blockObstacle = GetComponentInChildren<VTBlockObstacle>(true);
}

VTBlockObstacle* VTTimingBoostArea::BlockObstacle() const
{
    return _blockObstacle.Get();
}

bool VTTimingBoostArea::IsModelShown() const
{
    const Platform::Transform* model = _model.Get();
    return model != nullptr && model->gameObject().ActiveSelf();
}

bool VTTimingBoostArea::IsActivated() const
{
    return _blockObstacle.Get() == nullptr || IsModelShown();
}

bool VTTimingBoostArea::ResetsTiming(ObjectStates::MovementStates state)
{
    using MovementStates = ObjectStates::MovementStates;
    return state != MovementStates::Falling && state != MovementStates::Jumping &&
           state != MovementStates::WallJumping && state != MovementStates::WallSliding;
}

bool VTTimingBoostArea::OnHit(Platform::GameObject& object)
{
    auto* runner = object.GetComponentInParent<VTNetworkObjectController>(true);
    if (runner == nullptr || !IsModelShown())
    {
        return false;
    }
    // The callback may run long after the touch, so it holds a Ref and checks it instead of
    // keeping a raw pointer.
    Platform::Ref<VTNetworkObjectController> bound(runner);
    runner->MovementStateChangedAction = [bound]
    {
        VTNetworkObjectController* live = bound.Get();
        if (live == nullptr || !ResetsTiming(live->MovementState()))
        {
            return;
        }
        if (Item::IBoostTrigger* boosts = Item::IBoostTrigger::Instance())
        {
            boosts->Initialize(*live);
        }
    };
    return true;
}

void VTTimingBoostArea::TickStep()
{
    if (HasStateAuthority() && !IsActiveAndEnabled())
    {
        return;
    }
    const VTBlockObstacle* block = _blockObstacle.Get();
    Platform::Transform* model = _model.Get();
    // Only the model is switched, not the trigger; OnHit refuses touches while the model is
    // hidden.
    if (block != nullptr && model != nullptr && block->IsModelShown() != IsModelShown())
    {
        model->gameObject().SetActive(block->IsModelShown());
    }
}

} // namespace Vantrel::Engine::LevelObjects
