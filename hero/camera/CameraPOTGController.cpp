/*
 * Turns a highlight event into a networked command and a local real-time hold, then requests the
 * result phase. The hold runs through OnEvent, StartSequence and Update, while the command's
 * change callback sets the flag that lets Render drive the camera target. Update does not look at
 * that flag.
 */
#include "hero/camera/CameraPOTGController.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "hero/camera/VTCameraTarget.h"
#include "match/core/modes/GamePhase.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine
{

// CameraPotgEvent is not in the list, so its member initialiser binds it to this object instead of
// the source. The copy also starts without a hold.
CameraPOTGController::CameraPOTGController(const CameraPOTGController& other)
    : Cloneable(other), Platform::EventListener<CameraPOTGEvent>(), _cameraTarget(other._cameraTarget)
{
}

CameraPOTGController::~CameraPOTGController()
{
    Platform::EventBus::Unregister<CameraPOTGEvent>(*this);
}

void CameraPOTGController::Spawned()
{
    Platform::EventBus::Register<CameraPOTGEvent>(*this);
}

void CameraPOTGController::Despawned(Platform::Net::NetworkRunner&, bool)
{
    Platform::EventBus::Unregister<CameraPOTGEvent>(*this);
    _holding = false;
}

void CameraPOTGController::OnEvent(const CameraPOTGEvent& e)
{
    if (HasState())
    {
        CameraPotgEvent = e;
    }
    _headTargetPosition = e.WinnerTargetPosition;
    StartSequence();
}

void CameraPOTGController::OnPOTGCameraEventChanged()
{
    _shouldControlCamera = CameraPotgEvent.Get().EventType == CameraPOTGEvent::E::On;
}

void CameraPOTGController::StartSequence()
{
    // Without networked state the command cannot be read back, so the event's shared instance is
    // used.
    const CameraPOTGEvent command = HasState() ? CameraPotgEvent.Get() : CameraPOTGEvent::Instance();
    _headTargetPosition = command.WinnerTargetPosition;
    _holding = true;
    _holdEnd = Platform::Time::RealtimeSinceStartup() + static_cast<double>(command.WinnerDurationTime);
}

void CameraPOTGController::Update()
{
    if (!_holding || Platform::Time::RealtimeSinceStartup() < _holdEnd)
    {
        return;
    }
    // Cleared before the request so that each hold asks for the phase change once, not on every
    // later frame.
    _holding = false;
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        phases->ChangeState(GamePhase::GameResult);
    }
}

void CameraPOTGController::Render()
{
    if (!_shouldControlCamera || _cameraTarget == nullptr)
    {
        return;
    }
    _cameraTarget->transform().SetPosition(_headTargetPosition);
    _cameraTarget->ForceUpdatePosition();
}

} // namespace Vantrel::Engine
