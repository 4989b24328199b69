#pragma once

#include "level/UserTouchDropBlockSave.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/anim/Animator.h"
#include "platform/async/Routine.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ITriggerHandler.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine
{

// A block that gives way under the runners: touched during the race it shakes and sounds its warnings for
// a countdown, then breaks (model and collider gone, the break effect shown), and comes back after its
// respawn time. Only the server watches the touches and the timers and raises TouchDropBlockEvent; every
// peer plays each step when TouchDropBlockManager's call arrives. The warnings run on the frame clock and
// keep going through a break or a reset; they end with the block.
class TouchDropBlock final
    : public Platform::Cloneable<TouchDropBlock, PlatformObject>,
      public LevelObjects::IGridObject,
      public LevelObjects::IFromInteractionSave<UserLevelEditor::UserTouchDropBlockSave>,
      public Platform::ITriggerHandler
{
public:
    enum class DropBlockState : std::int32_t
    {
        Wait = 0,
        Idle = 1,
        StartDrop = 2,
        Drop = 3,
    };

    static constexpr const char* WarningLogLine = "PlayWarningSound";

    TouchDropBlock() = default;
    TouchDropBlock(const TouchDropBlock& other);

    void SetUserData(const UserLevelEditor::UserTouchDropBlockSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }
    void SetIndex(int index) { _index = index; }
    int Index() const { return _index; }

    // Whole again and waiting for the race, without touches; the respawn timer is left as it is.
    void Reset();
    void Idle();
    // The countdown: the warning animation and sounds; on the server the countdown timer.
    void StartDrop();
    // Broken: the effect shown, model and collider gone, riders dropped; the respawn timer runs.
    void Drop();
    // Whole and idle again.
    void Respawn();
    // Once per simulation tick; acts only on the server.
    void UpdateBlock();

    void AddNetworkObjectController(VTNetworkObjectController& controller) override;
    using PlatformObject::RemoveNetworkObjectController;

    DropBlockState State() const { return _state; }
    float CountDownDuration() const { return _countDownDuration; }
    float RespawnDuration() const { return _respawnDuration; }
    int WarningCount() const { return _warningCount; }
    // The asset's number of warning sounds during a countdown.
    void SetWarningCount(int count) { _warningCount = count; }
    // Model and collider are shown.
    bool IsWhole() const;
    const Platform::Net::TickTimer& CountDownTimer() const { return _countDownTimer; }
    const Platform::Net::TickTimer& RespawnTimer() const { return _respawnTimer; }

    void OnTriggerStay(Platform::Collider& other) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Show(bool whole);
    void SetAnimatorTrigger(int hash);
    Platform::Routine PlayWarningSound(int count);

    Platform::Ref<Platform::Transform> _model;
    Platform::Ref<Platform::Collider> _collider;
    Platform::Ref<Platform::Animator> _modelAnimator;
    Platform::Ref<Platform::Transform> _effect;
    float _countDownDuration = 1.5f;
    Platform::Vector2Int _grid{1, 1};
    int _warningCount = 3;
    int _warningSoundId = 0;
    int _explosionSoundId = 0;
    int _index = -1;
    bool _isSendStartDrop = false;
    float _respawnDuration = 1.5f;
    std::vector<Platform::Ref<VTNetworkObjectController>> _controllers;
    Platform::Net::TickTimer _countDownTimer;
    Platform::Net::TickTimer _respawnTimer;
    DropBlockState _state = DropBlockState::Wait;

    VANTREL_FIELD_NAMED(TouchDropBlock, _model, "model");
    VANTREL_FIELD_NAMED(TouchDropBlock, _collider, "collider");
    VANTREL_FIELD_NAMED(TouchDropBlock, _modelAnimator, "modelAnimator");
    VANTREL_FIELD_NAMED(TouchDropBlock, _effect, "effect");
    VANTREL_FIELD_NAMED(TouchDropBlock, _countDownDuration, "countDownDuration");
    VANTREL_FIELD_NAMED(TouchDropBlock, _grid, "grid");
    VANTREL_FIELD_NAMED(TouchDropBlock, _warningCount, "warningCount");
    VANTREL_FIELD_NAMED(TouchDropBlock, _warningSoundId, "warningSoundId");
    VANTREL_FIELD_NAMED(TouchDropBlock, _explosionSoundId, "explosionSoundId");
    VANTREL_FIELD_NAMED(TouchDropBlock, _respawnDuration, "respawnDuration");
};

} // namespace Vantrel::Engine
