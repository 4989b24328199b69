#include "ui/shop/RoomRunnerController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMesh.h"

#include <optional>

namespace Vantrel::UI
{

RoomRunnerController::RoomRunnerController(const RoomRunnerController& other)
    : Platform::Cloneable<RoomRunnerController>(other), _agent(other._agent), _animator(other._animator),
      _randomMovementDelay(other._randomMovementDelay),
      _randomMovementDelayModifier(other._randomMovementDelayModifier),
      _randomDestinationModifier(other._randomDestinationModifier)
{
}

int RoomRunnerController::AnimStateIdle()
{
    static const int hash = Platform::Animator::StringToHash("Idle");
    return hash;
}

int RoomRunnerController::AnimStateRun()
{
    static const int hash = Platform::Animator::StringToHash("Run");
    return hash;
}

void RoomRunnerController::OnEnable()
{
    _pendingCount = 0;
    // The model's animator, enabled after this component, starts from its defaults: the state is given to it
    // in the first frame.
    _animationPending = true;
    (void)SetRandomDestination();
    MoveToRandomDestination();
}

void RoomRunnerController::OnDisable()
{
    _pendingCount = 0;
}

void RoomRunnerController::MoveToRandomDestination()
{
    if (_pendingCount >= kMaxPendingWalks)
    {
        return;
    }
    Platform::Random& random = Platform::Random::Of(Platform::Engine::Require());
    _pending[static_cast<std::size_t>(_pendingCount++)] =
        random.Range(_randomMovementDelay, _randomMovementDelay + _randomMovementDelayModifier);
}

bool RoomRunnerController::SetRandomDestination()
{
    Platform::Random& random = Platform::Random::Of(Platform::Engine::Require());
    const float dx = random.Range(-_randomDestinationModifier, _randomDestinationModifier);
    const float dz = random.Range(-_randomDestinationModifier, _randomDestinationModifier);
    const Platform::Vector3 point = transform().Position() + Platform::Vector3(dx, 0.0f, dz);
    const std::optional<Platform::NavMeshHit> hit = Platform::NavMesh::SamplePosition(point, kSampleDistance);
    if (!hit)
    {
        return false;
    }
    if (Platform::NavMeshAgent* agent = _agent.Get())
    {
        (void)agent->SetDestination(hit->position);
    }
    SetAnimation(false, true);
    MoveToRandomDestination();
    return true;
}

void RoomRunnerController::SetAnimation(bool idle, bool run)
{
    _isIdle = idle;
    _isRun = run;
    if (Platform::Animator* animator = _animator.Get(); animator != nullptr && !_animationPending)
    {
        animator->SetBool(AnimStateIdle(), _isIdle);
        animator->SetBool(AnimStateRun(), _isRun);
    }
}

void RoomRunnerController::Update()
{
    if (_animationPending)
    {
        _animationPending = false;
        SetAnimation(_isIdle, _isRun);
    }
    const float delta = Platform::Time::DeltaTime();
    // The waits that end now each pick a destination; one found starts its own next wait.
    const int count = _pendingCount;
    int kept = 0;
    int due = 0;
    for (int i = 0; i < count; ++i)
    {
        const float left = _pending[static_cast<std::size_t>(i)] - delta;
        if (left > 0.0f)
        {
            _pending[static_cast<std::size_t>(kept++)] = left;
        }
        else
        {
            ++due;
        }
    }
    _pendingCount = kept;
    for (int i = 0; i < due && IsActiveAndEnabled(); ++i)
    {
        (void)SetRandomDestination();
    }
    if (!_isIdle)
    {
        const Platform::NavMeshAgent* agent = _agent.Get();
        const Platform::Vector3 destination =
            agent != nullptr ? agent->Destination() : transform().Position();
        if (Platform::Vector3::Distance(transform().Position(), destination) < kArrivalDistance)
        {
            SetAnimation(true, false);
        }
    }
}

} // namespace Vantrel::UI
