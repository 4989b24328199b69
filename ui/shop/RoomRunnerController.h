#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/nav/NavMeshAgent.h"

#include <array>

namespace Vantrel::UI
{

// Sits on a runner's room model and makes it wander while it is enabled. Enabling it picks a destination at
// once and starts a wait for the next one; every destination found starts a further wait, so a runner
// normally has two walks pending. A wait lasts a uniform draw from `randomMovementDelay` to
// `randomMovementDelay` + `randomMovementDelayModifier` seconds of scaled game time (ticked in Update), after
// which a point within `randomDestinationModifier` of the runner (in x and z) is sampled on the navigation
// mesh (within 100 m); a point found becomes the agent's destination and the animator's "Idle" and "Run"
// turn false and true; none found ends that wait's line. Once the runner stands on its destination (within
// 0.01 m) "Idle" and "Run" turn back. Disabling it (hiding the model or the room) drops every pending wait.
// The waits are a fixed set of timers, so a wandering runner allocates nothing.
class RoomRunnerController final : public Platform::Cloneable<RoomRunnerController>
{
public:
    static constexpr float kSampleDistance = 100.0f;
    static constexpr float kArrivalDistance = 0.01f;

    RoomRunnerController() = default;
    RoomRunnerController(const RoomRunnerController& other);

    // The animator parameters' hashes, computed once.
    static int AnimStateIdle();
    static int AnimStateRun();

    bool IsIdle() const { return _isIdle; }
    bool IsRun() const { return _isRun; }
    // The waits for a next destination now pending.
    int PendingWalks() const { return _pendingCount; }
    Platform::NavMeshAgent* Agent() const { return _agent.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Enough for the two lines of a runner and a re-enabling in between.
    static constexpr int kMaxPendingWalks = 4;

    // Samples a point around the runner and walks to it; false when none is found.
    bool SetRandomDestination();
    // Starts a wait, after which a destination is picked again.
    void MoveToRandomDestination();
    void SetAnimation(bool idle, bool run);

    Platform::Ref<Platform::NavMeshAgent> _agent;
    VANTREL_FIELD(RoomRunnerController, _agent);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(RoomRunnerController, _animator);
    float _randomMovementDelay = 2.0f;
    VANTREL_FIELD(RoomRunnerController, _randomMovementDelay);
    float _randomMovementDelayModifier = 3.0f;
    VANTREL_FIELD(RoomRunnerController, _randomMovementDelayModifier);
    float _randomDestinationModifier = 0.0f;
    VANTREL_FIELD(RoomRunnerController, _randomDestinationModifier);

    bool _isIdle = true;
    bool _isRun = false;
    bool _animationPending = false;
    // The time left of each pending wait.
    std::array<float, kMaxPendingWalks> _pending{};
    int _pendingCount = 0;
};

} // namespace Vantrel::UI
