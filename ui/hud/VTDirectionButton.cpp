/*
 * Reads and sets the auto-run direction of the local player's runner. Each read or turn walks
 * again from the local player to its agent and its movement component, so a replaced runner is
 * picked up without notice. When a link is missing, the reads report no direction and a turn does
 * nothing.
 */
#include "ui/hud/VTDirectionButton.h"

#include "framework/core/IAgentManager.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/players/IPlayer.h"

namespace Vantrel::Engine
{

HeroMovementController* VTDirectionButton::FindLocal() const
{
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    Core::IAgentManager* agents = Core::VT::AgentManager();
    IPlayer* local = players != nullptr ? players->Local() : nullptr;
    if (local == nullptr || agents == nullptr)
    {
        return nullptr;
    }
    IAgent* agent = agents->GetAgentByPlayerRef(local->PlayerRef());
    return agent != nullptr ? agent->NetworkCC() : nullptr;
}

HeroMovementController* VTDirectionButton::NCC()
{
    // Overwritten on each call, also with null; it does not save the lookup.
    _ncc = FindLocal();
    return _ncc;
}

bool VTDirectionButton::RunningLeft()
{
    const HeroMovementController* movement = NCC();
    // An x of 0 counts as neither left nor right.
    return movement != nullptr && movement->AutoRunDirection.x < 0.0f;
}

bool VTDirectionButton::RunningRight()
{
    const HeroMovementController* movement = NCC();
    return movement != nullptr && movement->AutoRunDirection.x > 0.0f;
}

std::optional<float> VTDirectionButton::RunningX() const
{
    const HeroMovementController* movement = FindLocal();
    if (movement == nullptr)
    {
        // Keeps "no runner" apart from a runner whose x is 0.
        return std::nullopt;
    }
    return movement->AutoRunDirection.x;
}

void VTDirectionButton::TurnTo(float x)
{
    if (HeroMovementController* movement = NCC())
    {
        movement->AutoRunDirection = Platform::Vector2(x, 0.0f);
    }
}

} // namespace Vantrel::Engine
