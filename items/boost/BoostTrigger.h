#pragma once

#include "items/boost/BoostController.h"
#include "items/boost/WallJumpState.h"
#include "match/core/levelobjects/model/ObjectStates.h"

namespace Vantrel::Engine
{
class HeroMovementController;
class VTNetworkObjectController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::Item
{

// The one entry point of boosts, and the watch over a runner's movement states for the slope jump and the
// wall-jump chain. The wall-jump state is one value for the whole peer, shared by all its runners.
class BoostTrigger
{
public:
    BoostTrigger() = delete;

    // Makes this service the one the runners, level objects and status effects reach through their seams.
    static void Install();
    // The seams no longer reach this service.
    static void Uninstall();

    // The shared controller's boost, then the wall-jump state back to None.
    static void StartBoost(const BoostController::Param& param);
    static void Initialize();
    // After a change of the runner's movement state: a jump off a fast slope towards +x gives a timing
    // boost; otherwise the wall-jump chain advances and the runner's movement-state hook runs.
    static void OnMovementStateChanged(VTNetworkObjectController& controller);
    static bool CheckSlope(VTNetworkObjectController& controller);
    // On a slope and at least GroundMaxSpeed towards +x (the x velocity is signed).
    static bool SlopeCondition(HeroMovementController& cc);
    // One step up the chain None -> WallSliding -> WallJumping when CheckWallJump holds.
    static void CalcWallJumpState(ObjectStates::MovementStates movementState, HeroMovementController& cc);
    static bool CheckWallJump(ObjectStates::MovementStates movementState, HeroMovementController& cc);
    static void TrySlopeEffect(VTNetworkObjectController& controller);

    static WallJumpState CurWallJumpState() { return State(); }
    static BoostController& Controller();

private:
    static WallJumpState& State();
};

} // namespace Vantrel::Engine::Item
