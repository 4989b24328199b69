/*
 * Chooses a point from the agents' positions and moves this object's transform to it. LateUpdate
 * goes through GetTargetPosition and UpdatePosition, while ForceUpdatePosition skips the smoothing
 * and sets the transform directly. Both first need a registered agent and a suitable match phase.
 * The shared mode refreshes the stored bounds on the way, but its average is computed from the
 * agents and does not read them.
 */
#include "hero/camera/VTCameraTarget.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/display/CameraManager.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/world/DeadZoneController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

#include <algorithm>

namespace Vantrel::Engine
{

namespace
{
// A missing phase manager counts as no match, so both callers leave the transform where it is.
bool PhaseIn(std::initializer_list<GamePhase> phases)
{
    Core::IGamePhaseManager* manager = MatchPhaseQuery::ValidPhaseManager();
    if (manager == nullptr)
    {
        return false;
    }
    const GamePhase current = manager->CurrentPhase();
    return std::find(phases.begin(), phases.end(), current) != phases.end();
}
} // namespace

Core::CameraMode VTCameraTarget::CurrentMode()
{
    Core::CameraManager* manager = Core::CameraManager::Current();
    return manager != nullptr ? manager->CamMode() : Core::CameraMode::Share;
}

Platform::Vector3 VTCameraTarget::RenderedPosition(const IAgent& agent)
{
    return agent.AgentTransform().Position();
}

// Prefers the movement's networked position and falls back to the transform when there is no
// movement or it has no networked state.
Platform::Vector3 VTCameraTarget::SimulatedPosition(const IAgent& agent)
{
    const HeroMovementController* movement = agent.NetworkCC();
    if (movement != nullptr && movement->HasState())
    {
        return movement->NetworkedPosition();
    }
    return agent.AgentTransform().Position();
}

void VTCameraTarget::Start()
{
    if (_deadZoneController == nullptr)
    {
        _deadZoneController = DeadZoneController::Instance();
    }
}

Platform::Vector3 VTCameraTarget::GetTargetPosition(Core::CameraMode mode)
{
    switch (mode)
    {
    case Core::CameraMode::Personal:
    {
        const std::vector<IAgent*>& agents = AgentManager::AllAgents();
        const IPlayer* local = PlayerManager{}.Local();
        // There may be no local player, or one without an agent; both lead to the same fallback as
        // a dead agent.
        const IAgent* agent = local != nullptr ? AgentManager::Get(local->PlayerRef()) : nullptr;
        if (agent != nullptr && agent->State() != NetState::Dead)
        {
            return RenderedPosition(*agent);
        }
        return agents.empty() ? Platform::Vector3::Zero() : RenderedPosition(*agents.front());
    }
    case Core::CameraMode::Share:
        SetMinMaxPos();
        return CalcShareTargetPos();
    }
    return Platform::Vector3::Zero();
}

void VTCameraTarget::SetMinMaxPos()
{
    const std::vector<IAgent*>& agents = AgentManager::AllAgents();
    if (agents.empty())
    {
        return;
    }
    const Platform::Vector3 first = RenderedPosition(*agents.front());
    // Both corners start on one agent's point so that the comparisons below have real values to
    // widen. Their z stays 0 because only x and y are tracked.
    _minPosition = {first.x, first.y, 0.0f};
    _maxPosition = _minPosition;
    for (const IAgent* agent : agents)
    {
        if (agent->State() == NetState::Dead)
        {
            continue;
        }
        const Platform::Vector3 p = RenderedPosition(*agent);
        _minPosition.x = std::min(_minPosition.x, p.x);
        _minPosition.y = std::min(_minPosition.y, p.y);
        _maxPosition.x = std::max(_maxPosition.x, p.x);
        _maxPosition.y = std::max(_maxPosition.y, p.y);
    }
}

Platform::Vector3 VTCameraTarget::CalcShareTargetPos() const
{
    const std::vector<IAgent*>& agents = AgentManager::AllAgents();
    if (agents.empty())
    {
        return Platform::Vector3::Zero();
    }
    float sumX = 0.0f;
    float sumY = 0.0f;
    int living = 0;
    for (const IAgent* agent : agents)
    {
        if (agent->State() == NetState::Dead)
        {
            continue;
        }
        const Platform::Vector3 p = SimulatedPosition(*agent);
        sumX += p.x;
        sumY += p.y;
        ++living;
    }
    // Guards the divisions below, as the registry can hold agents that are all dead.
    if (living == 0)
    {
        return Platform::Vector3::Zero();
    }
    const float x = sumX / static_cast<float>(living);
    const float y = sumY / static_cast<float>(living);
    const float z = RenderedPosition(*agents.front()).z;
    Platform::Vector2 offset{0.0f, 0.0f};
    if (const DeadZoneController* deadZone = DeadZoneController::Instance())
    {
        deadZone->GetMarginedOffset({x, y, z}, offset);
    }
    // Living agents at x 2, 4 and 9 average to 5, and an offset of 1 in x then gives 4. The z
    // comes from the registry's first agent and is neither averaged nor offset.
    return {x - offset.x, y - offset.y, z};
}

void VTCameraTarget::UpdatePosition(const Platform::Vector3& targetPosition)
{
    switch (CurrentMode())
    {
    case Core::CameraMode::Personal:
        transform().SetPosition(targetPosition);
        break;
    case Core::CameraMode::Share:
    {
        const Platform::Vector3 current = transform().Position();
        const float distance = Platform::Vector3::Distance(current, targetPosition);
        // The step grows with the square of the distance: at a distance of 3, a follow time of 1
        // and a frame of 0.02 seconds, the fraction is 0.06 and the step 0.18. The clamp prevents
        // overshooting, here from a distance of 50 upwards. A follow time of zero or less jumps
        // straight to the target, which avoids the division.
        const float fraction =
            _followTime > 0.0f
                ? Platform::Mathf::Clamp01(distance / _followTime * Platform::Time::DeltaTime())
                : 1.0f;
        transform().SetPosition(current + (targetPosition - current) * fraction);
        break;
    }
    }
}

void VTCameraTarget::ForceUpdatePosition()
{
    if (AgentManager::AllAgents().empty() ||
        !PhaseIn({GamePhase::ReadyCamera, GamePhase::Countdown, GamePhase::Running}))
    {
        return;
    }
    transform().SetPosition(GetTargetPosition(CurrentMode()));
}

void VTCameraTarget::LateUpdate()
{
    // The ready camera phase is not listed here, unlike in ForceUpdatePosition, so this method
    // does not move the point during it.
    if (AgentManager::AllAgents().empty() || !PhaseIn({GamePhase::Countdown, GamePhase::Running}))
    {
        return;
    }
    const Platform::Vector3 target = GetTargetPosition(CurrentMode());
    // A squared distance of 1e-10 is a distance of 0.00001; below that the transform is not
    // written.
    if (Platform::Vector3::SqrDistance(transform().Position(), target) < 1e-10f)
    {
        return;
    }
    UpdatePosition(target);
}

} // namespace Vantrel::Engine
