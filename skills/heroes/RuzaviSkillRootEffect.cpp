/*
 * Runs one asynchronous sequence on the state authority that walks the agents of its own runner
 * and spawns a ghost for each one that qualifies, pausing after each send. MakeGhost chooses and
 * paces the targets; SendGhost finds the prefab and spawns a single ghost, passing it the row,
 * level and target through the spawn callback. The sequence carries the spawn token, so cancelling
 * that token ends the sends still to come.
 */
#include "skills/heroes/RuzaviSkillRootEffect.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "framework/core/VT.h"
#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "skills/heroes/RuzaviGhostEffect.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>

namespace Vantrel::Engine
{

void RuzaviSkillRootEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    if (!HasStateAuthority())
    {
        return;
    }
    // Spawned does not wait for the sequence; the task goes on by itself after Forget.
    Platform::Task<void> sending = MakeGhost(SpawnToken());
    sending.Forget();
}

Platform::Task<void> RuzaviSkillRootEffect::MakeGhost(Platform::CancellationToken token)
{
    const int count = SkillLevelValues::Int(SkillLevelData(), "ghost_count");
    const float delay = SkillLevelValues::Float(SkillLevelData(), "ghost_spawn_delay");
    // The registry holds the agents of every runner in this process; this peer's keep their order.
    std::vector<IAgent*> agents;
    // The list is filled before the first wait, so agents joining or leaving the registry during
    // the pauses do not shift the places.
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->NetObject() != nullptr && agent->NetObject()->Runner() == Runner())
        {
            agents.push_back(agent);
        }
    }
    // A negative count is raised to 0 before the unsigned cast, which would otherwise turn it into
    // a huge number. The limit counts places, not ghosts: with 5 agents and a count of 3, a caster
    // in the second place leaves two ghosts.
    const std::size_t places = std::min(agents.size(), static_cast<std::size_t>(std::max(0, count)));
    try
    {
        for (std::size_t i = 0; i < places; ++i)
        {
            const IAgent* agent = agents[i];
            // Tested at each agent's turn and not while collecting, because the pauses let an
            // agent's state change in between. A skipped agent costs no delay.
            if (agent->PlayerRef() == Object()->InputAuthority() || !agent->IsTargetOn() ||
                agent->NetObject() == nullptr)
            {
                continue;
            }
            SendGhost(*agent);
            Platform::Task<void> wait = Platform::Delay(delay, Platform::DelayType::DeltaTime, token);
            co_await wait;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
    }
}

// Returns without spawning when the row, pool, prefab or runner is not there; MakeGhost still
// waits its delay and goes on to the next agent.
void RuzaviSkillRootEffect::SendGhost(const IAgent& agent)
{
    Platform::Net::NetworkRunner* runner = Runner();
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    if (runner == nullptr || EffectRow() == nullptr || pools == nullptr || !IsValidEffect())
    {
        return;
    }
    // The ghost's own row is the one named by this effect's EndEffectId; it supplies the prefab
    // path here and goes to the ghost in SetData.
    const auto* row = Data::DataManager::Instance().EffectData().Find(EffectRow()->EndEffectId);
    Platform::GameObject* ghost = row != nullptr && *row ? pools->Get((*row)->EffectPath) : nullptr;
    if (ghost == nullptr)
    {
        return;
    }
    const Platform::Vector3 from = transform().Position();
    const Platform::Vector3 direction = (agent.AgentTransform().Position() - from).Normalized();
    const int ghostRow = EffectRow()->EndEffectId;
    const int level = NetworkData.Get().SkillLevel;
    const Data::SkillData* skill = SkillRow();
    const Platform::Net::NetworkId target = agent.NetworkId();
    // The callback captures copies of these locals, so it does not refer to this function's stack.
    // The ghost gets the same input authority as this effect.
    runner->Spawn(*ghost, from, Platform::Quaternion::LookRotation(direction, Platform::Vector3::Up()),
                  Object()->InputAuthority(),
                  [=](Platform::Net::NetworkRunner&, Platform::Net::NetworkObject& spawned)
                  {
                      if (auto* homing = spawned.GetComponent<RuzaviGhostEffect>())
                      {
                          homing->SetData(nullptr, ghostRow, 0, level, skill, from);
                          homing->TargetId = target;
                      }
                  });
}

} // namespace Vantrel::Engine
