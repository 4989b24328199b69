#pragma once

#include "level/UserLaserSave.h"
#include "levelobjects/laser/LaserPhaseData.h"
#include "levelobjects/laser/LineOfSight.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/TickTimer.h"
#include "platform/render/LineRenderer.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform
{
class Collider;
}

namespace Vantrel::Engine::LevelObjects
{

// A laser turret on a cell. Its sight line sweeps clockwise round it; when the sight line touches something
// the laser warns (the line blinks, the warning sound plays), then fires its beam for a while, killing the
// runners it reaches, cools down and sweeps again. The sweep gets faster in steps up to a ceiling.
//
// The cycle runs each rendered frame on every peer, the headless server included. Only the server runs the
// timers, decides the transitions (raising LaserEffectEvent with the aim, which the laser manager relays to
// every peer) and kills; clients move on when a relayed call arrives and sweep on their own frame times in
// between.
class LaserEffect final : public Platform::Cloneable<LaserEffect>,
                          public IGridObject,
                          public IInteractionObject,
                          public IFromInteractionSave<UserLevelEditor::UserLaserSave>,
                          public Platform::EventListener<GamePhaseChangedEvent>,
                          public Platform::EventListener<PlatformObjectEvent>
{
public:
    enum class LaserStatusType : std::int32_t
    {
        WaitingStart = 0,
        Start = 1,
        FindTarget = 2,
        BeforeLaunch = 3,
        Launch = 4,
        AfterLaunch = 5,
    };

    // The sweep-speed ceiling in degrees per second.
    static constexpr float MAX_ROTATE_SPEED = 120.0f;

    LaserEffect() = default;
    LaserEffect(const LaserEffect& other);
    ~LaserEffect() override;

    // The cell, the parameters and the start aim (0 degrees up, 90 right).
    void SetUserData(const UserLevelEditor::UserLaserSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    Platform::Vector2Int Grid() const override { return _grid; }

    // Status and aim as given; no timer is touched.
    void SetLaserType(LaserStatusType type, const Platform::Vector3& direction);
    void ChangeRotateSpeed(float rotateSpeed) { _lineOfSightRotateSpeed = rotateSpeed; }
    // The sight line touched something (server, while sweeping: the warning begins).
    void OnHitLineOfSight();
    // Back to the start: no beam, the start aim and speed, the sight line set up and on.
    void Reset();

    // The start direction for an angle: up turned clockwise by the angle.
    static Platform::Vector3 StartDirection(float startAngle);

    LaserStatusType Status() const { return _laserStatusType; }
    const Platform::Vector3& Aim() const { return _curLineDirection; }
    float RotateSpeed() const { return _lineOfSightRotateSpeed; }
    const LaserPhaseData& Parameters() const { return _currentPhaseData; }
    float LaunchDelay() const { return _laserLaunchDelay; }
    float LaunchTime() const { return _laserLaunchTime; }
    float AfterLaunchDelay() const { return _laserAfterLaunchDelay; }
    bool IsBeamShown() const;
    bool IsHitEffectShown() const;
    LineOfSight* Sight() const { return _lineOfSight.Get(); }
    const Platform::Vector3& LaserHitPosition() const { return _laserHitPos; }
    // Runners this laser's beam killed on this peer.
    int Kills() const { return _kills; }

    // One frame of the cycle and of the speed steps (the engine calls it after the frame's updates).
    void FrameUpdate();

    void OnEvent(const GamePhaseChangedEvent& event) override;
    void OnEvent(const PlatformObjectEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override { FrameUpdate(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    bool IsServer() const;
    void UpdateLaser();
    void UpdateInterval();
    void RotateLineOfSight();
    void DrawLaser();
    void KillHit(Platform::Collider& collider);
    void ShowBeam(bool shown);
    void ShowHitEffect(bool shown);
    void SetSightEnabled(bool enabled);
    void StopWarningSound();
    void Raise(int eventType);
    void ArmStartTimer();

    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    std::vector<Platform::Ref<Platform::LineRenderer>> _lineRenderers;
    int _lineOfSightCollisionMask = 0;
    Platform::Vector3 _curLineDirection{0.0f, 1.0f, 0.0f};
    Platform::Ref<Platform::Transform> _hitEffect;
    float _hitOffset = 0.1f;
    float _startAngle = 0.0f;
    Platform::Ref<LineOfSight> _lineOfSight;
    LaserStatusType _laserStatusType = LaserStatusType::WaitingStart;
    int _warningSoundId = 0;
    Platform::Vector3 _laserHitPos;
    LaserPhaseData _currentPhaseData;
    Platform::Net::TickTimer _laserTimer;
    Platform::Net::TickTimer _laserStartTimer;
    Platform::Net::TickTimer _intervalTimer;
    float _laserLaunchDelay = 1.0f;
    float _laserLaunchTime = 2.0f;
    float _laserAfterLaunchDelay = 1.0f;
    float _lineOfSightRotateSpeed = 2.0f;
    int _laserWarningAudioId = -1;
    GamePhase _enteredPhase = GamePhase::None;
    int _kills = 0;

    VANTREL_FIELD_NAMED(LaserEffect, _grid, "grid");
    VANTREL_FIELD_NAMED(LaserEffect, _lineRenderers, "lineRenderers");
    VANTREL_FIELD_NAMED(LaserEffect, _hitEffect, "hitEffect");
    VANTREL_FIELD_NAMED(LaserEffect, _hitOffset, "hitOffset");
    VANTREL_FIELD_NAMED(LaserEffect, _lineOfSight, "lineOfSight");
    VANTREL_FIELD_NAMED(LaserEffect, _warningSoundId, "warningSoundId");
};

} // namespace Vantrel::Engine::LevelObjects
