#pragma once

#include "match/core/ui/hud/ITimeAttackRespawnEffect.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/PlayerRef.h"
#include "ui/hud/HudPeer.h"

namespace Vantrel::UI
{

// The time attack's respawn effect, taken from its pool where a runner died: it waits there until the same
// player's new runner exists, flies to where that runner stands (taken once, at the flight's start) over
// _effectFollowTime seconds, stays there _effectRemainTime seconds and switches itself off, back into its
// pool. An effect whose player has left the match is put away at once. It reads the match of the peer that
// set it up.
class RespawnEffectComponent : public Platform::Cloneable<RespawnEffectComponent>,
                               public ITimeAttackRespawnEffect
{
public:
    RespawnEffectComponent() = default;
    RespawnEffectComponent(const RespawnEffectComponent& other);

    void Setup(Platform::Net::PlayerRef player, const Platform::Vector3& startPosition) override;
    void SetPlayerRef(Platform::Net::PlayerRef player) { _playerRef = player; }
    // Stores the start and moves the effect there at once.
    void SetStartPosition(const Platform::Vector3& position);

    bool IsFollowing() const { return _startFollowing; }
    // Where the flight goes: the new runner's position when the flight began.
    const Platform::Vector3& Target() const { return _target; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Stage
    {
        Waiting,
        Flying,
        Staying,
    };

    float _effectFollowTime = 0.5f;
    VANTREL_FIELD(RespawnEffectComponent, _effectFollowTime);
    float _effectRemainTime = 1.0f;
    VANTREL_FIELD(RespawnEffectComponent, _effectRemainTime);

    HudPeer _peer;
    Platform::Net::PlayerRef _playerRef;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _target;
    bool _startFollowing = false;
    Stage _stage = Stage::Waiting;
    float _t = 0.0f;
};

} // namespace Vantrel::UI
