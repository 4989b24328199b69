#pragma once

#include "hero/VTHeroStatsStorage.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/Networked.h"

#include <cstdint>

namespace Vantrel::Engine::Testing
{

// A runner of the match: the real networked agent with the few parts of the runner a match needs (stats
// made for its hero, the registry entry, a bot's player reference, the last rank and place kept when it
// goes). As with participants, only the state authority's copy registers with the process's registry.
class MatchRunner final : public Platform::Cloneable<MatchRunner, VTNetworkObjectController>
{
public:
    Platform::Net::Networked<Platform::Net::PlayerRef> BotRef{this, "BotRef"};

    std::int32_t checkPoint = 0, totalCheckPoint = 0, rank = 0;
    bool controllable = false;

    MatchRunner() = default;
    MatchRunner(const MatchRunner& other) : Cloneable(other) {}

    Platform::GameObject& AgentGameObject() const override { return gameObject(); }
    Platform::Transform& AgentTransform() const override { return transform(); }
    std::int32_t CheckPointIndex() const override { return checkPoint; }
    void SetCheckPointIndex(std::int32_t v) override { checkPoint = v; }
    std::int32_t TotalCheckPointIndex() const override { return totalCheckPoint; }
    void SetTotalCheckPointIndex(std::int32_t v) override { totalCheckPoint = v; }
    bool Controllable() const override { return controllable; }
    void SetControllable(bool v) override { controllable = v; }
    std::int32_t Rank() const override { return rank; }
    void SetRank(std::int32_t v) override { rank = v; }
    void RecoveryHp(float recoveryGauge) override { SetCurrentHp(CurrentHp() + recoveryGauge); }

    void UpdateData() override
    {
        StatsManager::Instance().MakeStats<VTHeroStatsStorage>(PlayerRef(), DataID.Get(), Object3D(),
                                                               Level.Get());
        VTNetworkObjectController::UpdateData();
    }
    void Spawned() override
    {
        VTNetworkObjectController::Spawned();
        if (!BotRef.Get().IsNone())
        {
            SetPlayerRef(BotRef.Get());
        }
        // Every peer registers its own copy, in its own registry, as the real runners do.
        AgentManager::Add(this);
        if (HasStateAuthority())
        {
            if (Stats() != nullptr)
            {
                SetCurrentHp(Stats()->GetValue(Data::StatType::MaxHp));
            }
        }
    }
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override
    {
        IPlayer* player = HasStateAuthority() ? PlayerManager::Get(PlayerRef()) : nullptr;
        if (player != nullptr)
        {
            player->SetLastRank(static_cast<std::uint8_t>(rank));
            player->SetLastPosition(transform().Position());
        }
        AgentManager::Remove(this);
        VTNetworkObjectController::Despawned(runner, hasState);
    }
    Platform::Task<void> HitEffect() override { co_return; }
};

} // namespace Vantrel::Engine::Testing
