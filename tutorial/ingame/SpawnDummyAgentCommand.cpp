/*
 * Registers a bot record and spawns one runner for it at a place derived from the local runner.
 * Execute checks its preconditions, then hands the spawner a temporary anchor's transform; the
 * spawn callback removes the anchor, sets level and hit points and completes the command. The
 * callback holds _run only weakly, so Cancel or a new Execute turns an outstanding callback into a
 * no-op. Failed preconditions complete through GiveUp.
 */
#include "tutorial/ingame/SpawnDummyAgentCommand.h"

#include "data/tables/StatType.h"
#include "framework/debug/DebugPrint.h"
#include "hero/VTHeroController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "modes/bots/BotDataGenerator.h"
#include "modes/bots/BotTierType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/spawn/VTHeroSpawner.h"
#include "tutorial/ingame/DummyAgent.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial::InGame
{

void SpawnDummyAgentCommand::GiveUp(const char* why)
{
    Core::DebugPrint::LogWarning(kLogTag, std::string("no dummy runner: ") + why);
    SetCompleted(true);
}

void SpawnDummyAgentCommand::Cancel()
{
    // Dropping the strong reference expires the callback's weak one. The anchor has to go here
    // too, since an expired callback returns before removing it.
    _run.reset();
    if (_anchor.Get() != nullptr)
    {
        Platform::Object::Destroy(*_anchor.Get());
        _anchor = nullptr;
    }
}

void SpawnDummyAgentCommand::Execute()
{
    TutorialCommand::Execute();
    // Clears an earlier run first, so its late callback cannot complete this one.
    Cancel();
    Platform::Net::NetworkRunner* runner = InGameLocalPlayer::Runner();
    if (runner == nullptr || !runner->IsServer())
    {
        GiveUp("it spawns only on the session's server");
        return;
    }
    VTHeroController* local = InGameLocalPlayer::Hero();
    GameLauncher* launcher = GameLauncher::Instance();
    GameManager* game = GameManager::Instance();
    VTHeroSpawner* spawner =
        launcher != nullptr ? launcher->gameObject().GetComponentInChildren<VTHeroSpawner>(true) : nullptr;
    if (local == nullptr)
    {
        GiveUp("no local runner");
        return;
    }
    if (launcher == nullptr || game == nullptr || spawner == nullptr)
    {
        GiveUp("no game launcher, match manager or runner spawner");
        return;
    }
    const Platform::Net::PlayerRef player = DummyAgent::Ref();
    std::vector<BotData> made =
        BotDataGenerator::Instance().Get(BotTierType::Novice, 1.0f, 1.0f, {player.PlayerId()}, true);
    if (made.empty())
    {
        GiveUp("no bot record");
        return;
    }
    BotData bot = made.front();
    // The generated record is only a base: hero, skin and level come from the spawn data.
    bot.HeroId = _spawnData.HeroId;
    bot.SkinId = _spawnData.SkinId;
    bot.HeroLevel = _spawnData.HeroLevel;
    bot.EquippedDeckItems.fill({kDeckItemId, 1});
    bot.Accuracy = 0.0f;
    bot.ButtonSkipChance = 0.0f;
    // The order matters: a refused registration short-circuits, so SpawnBot is not called for it.
    if (!launcher->RegisterBot(*game, bot) || launcher->SpawnBot(*runner, bot) == nullptr)
    {
        GiveUp("its player entry or record was refused");
        return;
    }

    const Platform::Vector3 source = local->transform().Position();
    const Platform::Quaternion turn = local->transform().Rotation();
    Platform::GameObject& anchor = Platform::GameObject::Create("Anchor");
    // Without a target the anchor takes the local runner's own position and rotation.
    anchor.transform().SetPosition(_target != nullptr ? _target->GetTargetPosition(source) : source);
    anchor.transform().SetRotation(_target != nullptr ? _target->GetTargetRotation(turn) : turn);
    _anchor = &anchor;
    // Only the ownership counts, not the number stored.
    _run = std::make_shared<int>(0);
    std::weak_ptr<int> run = _run;
    // A copy, so later changes to the member do not reach a spawn already under way.
    const TutorialAgentSpawnData data = _spawnData;
    spawner->SpawnHero(data.HeroId, data.SkinId, player, &anchor.transform(),
                       [this, run, player, data](Platform::Net::NetworkObject& object)
                       {
                           // Checked before the command is touched, since it may have been
                           // cancelled meanwhile; the weak reference is the callback's own and can
                           // be read regardless.
                           if (run.expired())
                           {
                               return;
                           }
                           if (_anchor.Get() != nullptr)
                           {
                               Platform::Object::Destroy(*_anchor.Get());
                               _anchor = nullptr;
                           }
                           if (auto* dummy = object.GetComponent<VTHeroController>())
                           {
                               dummy->Level = data.HeroLevel;
                               dummy->UpdateData();
                               if (const StatsStorage* stats = StatsManager::Instance().Get(player))
                               {
                                   // Filled last, from the maximum as it stands after the level is
                                   // set and UpdateData has run.
                                   dummy->SetCurrentHp(stats->GetValue(Data::StatType::MaxHp, 0.0f));
                               }
                           }
                           _run.reset();
                           SetCompleted(true);
                       });
}

} // namespace Vantrel::Engine::Tutorial::InGame
