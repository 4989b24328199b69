// The agent's life state: its reactions to the life state, death and the despawn that follows it.
#include "hero/VTNetworkObjectController.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroLevelData.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/NetworkExtensions.h"
#include "hero/IDeadZoneController.h"
#include "hero/IRunnerSwitchingOffer.h"
#include "match/core/levelobjects/PlatformObjectEvent.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/HapticTriggerEvent.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/IHapticAndCameraShakeManager.h"
#include "match/core/modes/InGameRaceResultSyncEvent.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/BuffEvent.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/ui/hud/ITimeAttackRespawnEffect.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"

#include <optional>

namespace Vantrel::Engine
{

namespace
{

constexpr int kDeathSound = 10;
constexpr const char* kTimeAttackRespawnEffect = "VP_vfx_time_attack_respawn";

std::optional<Data::ModeType> CurrentMode()
{
    if (IGameModeManager* modes = IGameModeManager::Instance())
    {
        return modes->Mode();
    }
    // An empty result compares unequal to every mode, so the mode-specific branches of the callers
    // are skipped when there is no mode manager.
    return std::nullopt;
}

void Haptic(HapticTriggerEvent trigger)
{
    if (IHapticAndCameraShakeManager* haptics = IHapticAndCameraShakeManager::Instance())
    {
        haptics->Execute(trigger);
    }
}

} // namespace

Platform::Net::Tick VTNetworkObjectController::TicksAfter(float seconds) const
{
    // The runner is dereferenced unchecked, so this may be called only while the agent has one.
    const Platform::Net::NetworkRunner& runner = *Runner();
    return Tools::NetworkExtensions::AfterSeconds(runner.Tick(), runner, seconds);
}

void VTNetworkObjectController::OnStateChanged()
{
    switch (State())
    {
    case NetState::Dead:
        SetConditionState(ObjectConditions::Dead);
        if (_collider != nullptr)
        {
            _collider->SetEnabled(false);
        }
        // Written while the state is already Dead, which keeps OnCurrentHpChanged from answering
        // the 0 with Groggy.
        SetCurrentHp(0.0f);
        if (Core::SoundManager* sound = Core::SoundManager::Current())
        {
            sound->Play(kDeathSound, transform().Position(), true,
                        Core::SoundManager::SameClipPlayType::Skip);
        }
        // Other peers may call this too, as DespawnObject acts only on the state authority. The
        // rest of the death reaction follows in Despawned.
        DespawnObject();
        break;
    case NetState::Groggy:
        if (HasStateAuthority())
        {
            EnterGroggy();
        }
        break;
    case NetState::Active:
        // Undoes what Dead set: the condition returns to Normal and the collider comes back on.
        // The same path serves the end of Groggy through ResetController.
        SetConditionState(ObjectConditions::Normal);
        if (_collider != nullptr)
        {
            _collider->SetEnabled(true);
        }
        break;
    case NetState::New:
    case NetState::Switching:
        break;
    }
}

void VTNetworkObjectController::EnterGroggy()
{
    const Data::DataManager& data = Data::DataManager::Instance();
    const Data::HeroLevelData* level = data.GetHeroLevelData(DataID.Get(), Level.Get());
    // Set ahead of the lookups, so the movement state is Groggy even when the level row or the
    // buff is missing.
    SetMovementState(MovementStates::Groggy);
    if (level == nullptr)
    {
        Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() + ": no level row for hero " +
                                    std::to_string(DataID.Get()) + " level " + std::to_string(Level.Get()) +
                                    "; the groggy status cannot be applied");
        return;
    }
    const Data::BuffData* buff = nullptr;
    // The table holds owning pointers, so a missing entry and an empty one both leave buff null
    // and reach the warning below.
    if (const auto* found = data.Buffs().Find(level->GroggyBuffId))
    {
        buff = found->get();
    }
    if (buff == nullptr)
    {
        Platform::Debug::LogWarning("Agent " + PlayerRef().ToString() + ": the groggy buff " +
                                    std::to_string(level->GroggyBuffId) + " is not in the buff table");
        return;
    }
    ObjectActionData action;
    // The agent is its own target, so ApplyEffectsHeld resolves this id back to it.
    action.TargetId = NetworkId();
    action.BuffId = buff->ID;
    action.StartTick = Runner()->Tick();
    // The status lasts from the current tick for the level's duration: 3 seconds at 60 ticks per
    // second would be about 180 ticks.
    action.EndTick = TicksAfter(level->GroggyDuration);
    ApplyEffects({BuffApplication(buff, action)});
    // The groggy record goes to the last player who damaged this agent. The attacker is forgotten
    // afterwards, even without a record manager, so a later groggy is not credited to an old hit.
    if (const PlayerRefType attacker = _life.LastAttacker(); !attacker.IsNone())
    {
        if (IGamePlayDataManager* records = IGamePlayDataManager::Instance())
        {
            MissionRecord record;
            record.MeasureType = Data::MissionMeasureType::Count;
            record.MeasureValue = 1.0f;
            record.Properties.emplace_back(Data::MissionPropertyType::TargetCount, 1);
            records->UpdateGamePlayData(attacker, Data::MissionType::GroggyEnemy, record);
        }
        _life.ForgetAttacker();
    }
}

void VTNetworkObjectController::ResetController()
{
    // Writes only the life state; the condition and the collider follow in OnStateChanged.
    SetState(NetState::Active);
}

void VTNetworkObjectController::OnDead()
{
    IAgent* survivor = nullptr;
    int activated = 0;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->IsActivated())
        {
            ++activated;
            survivor = agent;
        }
    }
    // The loop leaves the last activated agent in survivor. That means something only when it is
    // the sole one, so with 0 or 2 and more it is dropped. The count may include this agent itself
    // if it is still activated.
    if (activated != 1)
    {
        survivor = nullptr;
    }
    Platform::Net::NetworkRunner* runner = Runner();
    const int tick = runner != nullptr ? runner->Tick().Raw : 0;
    Core::DebugPrint::Log("OnDead", "Agent " + PlayerRef().ToString() + " is dead at " +
                                        transform().Position().ToString() + " at tick " +
                                        std::to_string(tick));
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->IsActivated())
        {
            Core::DebugPrint::Log("OnDead", "Agent " + agent->PlayerRef().ToString() + " is still alive at " +
                                                agent->AgentTransform().Position().ToString());
        }
    }
    const std::optional<Data::ModeType> mode = CurrentMode();
    // In Main mode, when the only activated agent is controlled from this peer, the death is
    // ignored: state, item slot and events stay untouched.
    if (survivor != nullptr && mode == Data::ModeType::Main && survivor->NetObject() != nullptr &&
        survivor->NetObject()->HasInputAuthority())
    {
        return;
    }
    // A repeated call for a dead agent ends here, so the events and the mode manager's notice are
    // not sent a second time.
    if (!HasState() || State() == NetState::Dead)
    {
        return;
    }
    // With a single active player, this death leaves nobody running. AllDead goes out before the
    // state changes and before the Dead event.
    if (PlayerManager::ActivePlayerCount() == 1 &&
        (mode == Data::ModeType::TimeAttack || mode == Data::ModeType::Goal))
    {
        PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, PlayerRef());
    }
    // Sound, collider and despawn are not handled here; they belong to the reaction in
    // OnStateChanged.
    SetState(NetState::Dead);
    _itemSlot.Clear();
    if (IGameModeManager* modes = IGameModeManager::Instance())
    {
        modes->OnPlayerDead(PlayerRef());
    }
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::Dead, PlayerRef());
}

void VTNetworkObjectController::OnDeadCall()
{
    OnDead();
}

void VTNetworkObjectController::DespawnObject()
{
    // Despawned clears _objectReady, so a call after the despawn does nothing.
    if (_objectReady && HasStateAuthority())
    {
        Runner()->Despawn(*Object());
    }
}

void VTNetworkObjectController::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // The hooks are dropped first, so nothing later in this teardown can call into components that
    // attached to them.
    OnDamageAction = nullptr;
    OnAddBuffAction = nullptr;
    _player = nullptr;
    _objectReady = false;
    _life.ForgetAttacker();
    DeactivateAllStatusEffects();
    HideAllStatusEffectObjects();
    // Runs after the effects were deactivated, so buff stats still left at that point are wiped.
    if (runner.IsServer() && Stats() != nullptr)
    {
        Stats()->ClearBuffStats();
    }
    // The object model's own record of the player is preferred; the agent's is the fallback when
    // there is no model.
    const PlayerRefType owner = _vtObject != nullptr ? _vtObject->PlayerRef() : PlayerRef();
    BuffEvent::Trigger(BuffEvent::E::RemoveAll, owner);
    // State is read only when the networked state still exists. A despawn for another reason, such
    // as a switch, gets no death reaction.
    if (hasState && State() == NetState::Dead)
    {
        DeathReactionOnDespawn(runner);
    }
}

void VTNetworkObjectController::DeathReactionOnDespawn(Platform::Net::NetworkRunner& runner)
{
    const std::optional<Data::ModeType> mode = CurrentMode();
    if (DeadZoneController != nullptr)
    {
        DeadZoneController->OnDeadEffect(transform());
    }
    if (mode == Data::ModeType::TimeAttack)
    {
        Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
        if (Platform::GameObject* effect = pools != nullptr ? pools->Get(kTimeAttackRespawnEffect) : nullptr)
        {
            if (auto* respawn = effect->GetComponent<UI::ITimeAttackRespawnEffect>())
            {
                // Set up before activation, so the effect starts with its player and position in
                // place. An effect without the component is still activated.
                respawn->Setup(PlayerRef(), transform().Position());
            }
            effect->SetActive(true);
        }
    }
    const bool ownRunner = PlayerRef() == runner.LocalPlayer();
    if (ownRunner)
    {
        Haptic(HapticTriggerEvent::OwnerDead);
    }
    const bool stateAuthority = runner.IsServer();
    if (IPlayer* player = PlayerManager::Get(PlayerRef()))
    {
        Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
        const bool lastRound = phases != nullptr && phases->IsLastRound();
        // A player with lives left, or any player in the last round, gets no race result from
        // here. Only a player with 0 lives before the last round reaches the result branches
        // below.
        if (player->Life() > 0 || lastRound)
        {
            // The switching reset is for human players in Main mode who have lives left and were
            // not first: a last rank of 1 is left out, 2 and above pass.
            if (stateAuthority && mode == Data::ModeType::Main && player->Life() > 0 && !player->IsBot() &&
                player->LastRank() > 1)
            {
                if (auto* offer = dynamic_cast<IRunnerSwitchingOffer*>(player))
                {
                    offer->RPC_ResetRunnerSwitching(false);
                }
            }
        }
        else if (Core::CommandLineUtils::IsHeadlessMode())
        {
            std::vector<std::string> uids;
            if (IGameManager* game = IGameManager::Instance())
            {
                const auto& loaded = game->LoadedPlayers();
                // A player who is not among the loaded ones leaves the list empty, and the event
                // is sent all the same.
                if (const auto found = loaded.find(PlayerRef()); found != loaded.end())
                {
                    uids.push_back(found->second);
                }
            }
            InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultDedi,
                                               std::move(uids), true);
        }
        else if (stateAuthority)
        {
            InGameRaceResultSyncEvent::Trigger(InGameRaceResultSyncEvent::E::ReceiveGameResultNoDedi,
                                               std::vector<PlayerRefType>{PlayerRef()}, true);
        }
    }
    // A client whose own runner died stops here. The server goes on even for its own runner, so
    // the gauge recovery below still runs there.
    if (!stateAuthority && ownRunner)
    {
        return;
    }
    // A peer without an agent of its own, such as a dedicated server, gets no haptic.
    if (AgentManager::Get(runner.LocalPlayer()) != nullptr)
    {
        Haptic(HapticTriggerEvent::TargetDead);
    }
    ISkillManager* skills = ISkillManager::Instance();
    for (IAgent* agent : AgentManager::AllAgents())
    {
        // The cast is needed for DataID, which IAgent is not used for here; agents of another
        // class get no recovery.
        auto* other = dynamic_cast<VTNetworkObjectController*>(agent);
        if (other == nullptr || other->PlayerRef() == PlayerRef() || skills == nullptr)
        {
            continue;
        }
        StatsStorage* stats = StatsManager::Instance().Get(other->PlayerRef());
        // An agent without stats gets a recovery of 0, and the skill manager is still called for
        // it.
        const float recovery =
            stats != nullptr ? stats->GetValue(Data::StatType::SkillRecoveryOnEnemyDead) : 0.0f;
        skills->RecoveryGauge(other->PlayerRef(), other->DataID.Get(), recovery);
    }
}

Platform::Task<void> VTNetworkObjectController::HitEffect()
{
    co_return;
}

} // namespace Vantrel::Engine
