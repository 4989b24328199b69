/*
 * Moves a pooled effect from a death place to the player's new runner. Setup gives it the peer,
 * player and start; Update then steps through waiting, flying and staying, with _t as the progress
 * from 0 to 1 of the last two.
 */
#include "ui/hud/RespawnEffectComponent.h"

#include "match/core/hero/IAgent.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace Vantrel::UI
{

// Copies the two timings only; peer, player and flight state belong to each effect.
RespawnEffectComponent::RespawnEffectComponent(const RespawnEffectComponent& other)
    : Cloneable(other), ITimeAttackRespawnEffect(other), _effectFollowTime(other._effectFollowTime),
      _effectRemainTime(other._effectRemainTime)
{
}

void RespawnEffectComponent::Setup(Platform::Net::PlayerRef player, const Platform::Vector3& startPosition)
{
    _peer.Take();
    SetPlayerRef(player);
    SetStartPosition(startPosition);
}

void RespawnEffectComponent::SetStartPosition(const Platform::Vector3& position)
{
    _startPosition = position;
    transform().SetPosition(position);
}

void RespawnEffectComponent::OnEnable()
{
    // A pooled object is used again, so each enabling begins at Waiting; _t is reset when the
    // flight starts.
    _stage = Stage::Waiting;
    _startFollowing = false;
}

void RespawnEffectComponent::OnDisable()
{
    // Back in the pool: a flight in progress ends here.
    _stage = Stage::Waiting;
    _startFollowing = false;
}

void RespawnEffectComponent::Update()
{
    if (_stage == Stage::Waiting)
    {
        const HudPeer::Scope scope(_peer);
        if (Engine::PlayerManager::Get(_playerRef) == nullptr)
        {
            // The player left: no runner of theirs will come, so the effect does not wait at the death place.
            Platform::Debug::Log("RespawnEffect: player " + std::to_string(_playerRef.PlayerId()) +
                                 " is no longer in the match");
            gameObject().SetActive(false);
            return;
        }
        const Engine::IAgent* agent = Engine::AgentManager::Get(_playerRef);
        if (agent == nullptr)
        {
            // The player is still here but has no runner yet, so the next update looks again.
            return;
        }
        _startFollowing = true;
        _target = agent->AgentTransform().Position();
        _stage = Stage::Flying;
        _t = 0.0f;
    }
    const float delta = Platform::Time::DeltaTime();
    if (_stage == Stage::Flying)
    {
        if (_t < 1.0f)
        {
            transform().SetPosition(
                Platform::Vector3::Lerp(_startPosition, _target, std::clamp(_t, 0.0f, 1.0f)));
            // Advances after the position is set, so the first step draws the start itself. With
            // 0.5 seconds and a frame of 0.1, each step adds 0.2. A time of zero or less adds 1
            // and ends the flight after one step.
            _t += _effectFollowTime > 0.0f ? delta / _effectFollowTime : 1.0f;
            return;
        }
        // Falls through to the staying step in the same update, which puts the effect exactly on
        // the target that the flight stopped short of.
        _stage = Stage::Staying;
        _t = 0.0f;
    }
    if (_t < 1.0f)
    {
        transform().SetPosition(_target);
        _t += _effectRemainTime > 0.0f ? delta / _effectRemainTime : 1.0f;
        return;
    }
    _startFollowing = false;
    gameObject().SetActive(false);
}

} // namespace Vantrel::UI
