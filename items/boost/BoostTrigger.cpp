/*
 * Sends boosts through one shared controller and follows movement-state changes to detect a slope
 * jump or a wall-jump chain. Install puts one static BoostSeams object behind the three service
 * interfaces, whose calls come back to the static methods here. The controller and the chain state
 * are function-local statics, created on first use. A boost resets the chain, so the next one
 * starts from None.
 */
#include "items/boost/BoostTrigger.h"

#include "data/tables/DataManager.h"
#include "hero/VTNetworkObjectController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/boost/BoostSeams.h"
#include "platform/engine/Debug.h"

namespace Vantrel::Engine::Item
{

namespace
{

constexpr const char* kGoingDownConstant = "timingboost_goingdown_action_y";

BoostSeams& Seams()
{
    static BoostSeams seams;
    return seams;
}

} // namespace

void BoostTrigger::Install()
{
    IBoostTrigger::SetInstance(&Seams());
    IBoostStarter::SetInstance(&Seams());
    IMovementBoostService::SetInstance(&Seams());
    Initialize();
}

void BoostTrigger::Uninstall()
{
    // Each slot is cleared only while it still holds this object, so a service that has since
    // taken a slot over stays in place.
    if (IBoostTrigger::Instance() == &Seams())
    {
        IBoostTrigger::SetInstance(nullptr);
    }
    if (IBoostStarter::Instance() == &Seams())
    {
        IBoostStarter::SetInstance(nullptr);
    }
    if (IMovementBoostService::Instance() == &Seams())
    {
        IMovementBoostService::SetInstance(nullptr);
    }
}

BoostController& BoostTrigger::Controller()
{
    static BoostController controller;
    return controller;
}

WallJumpState& BoostTrigger::State()
{
    static WallJumpState state = WallJumpState::None;
    return state;
}

void BoostTrigger::StartBoost(const BoostController::Param& param)
{
    Controller().StartBoost(param);
    Initialize();
}

void BoostTrigger::Initialize()
{
    State() = WallJumpState::None;
}

void BoostTrigger::OnMovementStateChanged(VTNetworkObjectController& controller)
{
    if (CheckSlope(controller))
    {
        // The boost replaces the rest of the handling: the chain is reset by StartBoost, not
        // advanced, and the movement-state hook does not run for this change.
        StartBoost(BoostController::Param(BoostKindType::Timing, &controller, Platform::Vector3(), 0.0f));
        return;
    }
    if (HeroMovementController* cc = controller.NetworkCC())
    {
        CalcWallJumpState(controller.MovementState(), *cc);
    }
    if (controller.MovementStateChangedAction)
    {
        controller.MovementStateChangedAction();
    }
}

bool BoostTrigger::CheckSlope(VTNetworkObjectController& controller)
{
    HeroMovementController* cc = controller.NetworkCC();
    return cc != nullptr && controller.MovementState() == ObjectStates::MovementStates::Jumping &&
           SlopeCondition(*cc);
}

bool BoostTrigger::SlopeCondition(HeroMovementController& cc)
{
    // With a GroundMaxSpeed of 10, an x velocity of 12 passes and one of -12 does not.
    return cc.OnSlope(false) && cc.Velocity.Get().x >= cc.GroundMaxSpeed;
}

void BoostTrigger::CalcWallJumpState(ObjectStates::MovementStates movementState, HeroMovementController& cc)
{
    if (!CheckWallJump(movementState, cc))
    {
        return;
    }
    WallJumpState& state = State();
    // CheckWallJump has already matched the movement state to the current step, so None can only
    // move to WallSliding here, and WallSliding only to WallJumping.
    state = state == WallJumpState::None ? WallJumpState::WallSliding : WallJumpState::WallJumping;
}

bool BoostTrigger::CheckWallJump(ObjectStates::MovementStates movementState, HeroMovementController& cc)
{
    using MovementStates = ObjectStates::MovementStates;
    switch (State())
    {
    case WallJumpState::None:
    {
        if (movementState != MovementStates::WallSliding)
        {
            return false;
        }
        const float* y = Data::DataManager::Instance().GamePlayConsts().Find(kGoingDownConstant);
        if (y == nullptr)
        {
            Platform::Debug::LogError(std::string("The game-play constant \"") + kGoingDownConstant +
                                      "\" is missing; no wall-jump chain starts");
            return false;
        }
        // The constant is a downward speed without its sign: at 5, a y velocity of -6 starts the
        // chain, while -5 or -3 does not.
        return cc.Velocity.Get().y < -*y;
    }
    case WallJumpState::WallSliding:
        return movementState == MovementStates::WallJumping;
    case WallJumpState::WallJumping:
        // The chain's last step: only Initialize, called directly or through a boost, leads out of
        // it.
        return false;
    }
    return false;
}

void BoostTrigger::TrySlopeEffect(VTNetworkObjectController& controller)
{
    Controller().TrySlopeEffect(controller);
}

} // namespace Vantrel::Engine::Item
