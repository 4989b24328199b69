#pragma once

#include "hero/camera/CameraPOTGEvent.h"
#include "hero/camera/VTCameraTarget.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/toolkit/EventListener.h"

namespace Vantrel::Engine
{

class VTCameraTarget;

// The highlight of the match's winner: holds the follow camera's target on the winner for the show time,
// measured in real time so that the slow motion of the highlight does not stretch it, then asks the phase
// manager for the game result.
class CameraPOTGController final
    : public Platform::Cloneable<CameraPOTGController, Platform::Net::NetworkBehaviour>,
      public Platform::EventListener<CameraPOTGEvent>
{
public:
    Platform::Net::Networked<CameraPOTGEvent> CameraPotgEvent{
        this, "CameraPotgEvent", &CameraPOTGController::OnPOTGCameraEventChanged};

    CameraPOTGController() = default;
    CameraPOTGController(const CameraPOTGController& other);
    ~CameraPOTGController() override;

    void SetCameraTarget(VTCameraTarget* target) { _cameraTarget = target; }
    VANTREL_SETTER_FIELD(CameraPOTGController, "cameraTarget", SetCameraTarget);
    bool ShouldControlCamera() const { return _shouldControlCamera; }
    const Platform::Vector3& HeadTargetPosition() const { return _headTargetPosition; }
    // The camera sequence is waiting for its real-time hold to end.
    bool IsHolding() const { return _holding; }

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void Render() override;
    void OnEvent(const CameraPOTGEvent& e) override;

protected:
    void Update() override;

private:
    void OnPOTGCameraEventChanged();
    void StartSequence();

    VTCameraTarget* _cameraTarget = nullptr;
    Platform::Vector3 _headTargetPosition;
    bool _shouldControlCamera = false;
    bool _holding = false;
    double _holdEnd = 0.0;
};

} // namespace Vantrel::Engine
