#pragma once

#include "match/core/levelobjects/model/ObjectStates.h"

#include <string_view>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

class HeroMovementController;
class IAgent;

// What the runner's movement asks of the boost service: the wall-jump timing on a wall, the slope effect
// after each step and the boost effects shown on a runner's model. The boost service registers the
// process's one instance; without one no timing boost or effect happens.
class IMovementBoostService
{
public:
    virtual ~IMovementBoostService() = default;

    // The runner touches a wall in the movement state.
    virtual void CalcWallJumpState(ObjectStates::MovementStates state, HeroMovementController& movement) = 0;
    // After every step of the agent's movement.
    virtual void TrySlopeEffect(IAgent& agent) = 0;
    // Shows the named effect on the model; the effect's transform, or null when nothing is shown.
    virtual Platform::Transform* ShowEffect(Platform::Transform& parent, std::string_view name) = 0;

    static IMovementBoostService* Instance() { return Slot(); }
    static void SetInstance(IMovementBoostService* service) { Slot() = service; }

private:
    static IMovementBoostService*& Slot()
    {
        static IMovementBoostService* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
