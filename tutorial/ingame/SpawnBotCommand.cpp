/*
 * Runs a cancellable coroutine that respawns the local runner, adds the bots and restarts the
 * round behind a covered screen. Run awaits its stages in turn, because the stat overrides need
 * the bots' storages and the restart should find the runners present. Cancellation travels as an
 * exception to Run's outer handler, while _covered tells Cancel whether the screen still has to be
 * uncovered. Timeouts are caught at the two long waits themselves, so they lead on to the
 * uncovering instead of out of the run.
 */
#include "tutorial/ingame/SpawnBotCommand.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTHeroController.h"
#include "levelobjects/build/LevelSpawner.h"
#include "levelobjects/build/VTSpawnPoint.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/skills/AgentManager.h"
#include "modes/bots/BotDataGenerator.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/TimeoutException.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/ScreenFadeEvent.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <algorithm>
#include <string>

namespace Vantrel::Engine::Tutorial::InGame
{

void SpawnBotCommand::OnLoaded()
{
    TutorialCommand::OnLoaded();
    // Set after the base class has loaded, so linear replaces a curve set earlier.
    _fadeTween = Platform::TweenCurve::Linear;
}

void SpawnBotCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Task<void> run = Run(_cts.Restart());
    run.Forget();
}

// The run is stopped before the cover is lifted with a fade of zero length. Clearing _covered
// keeps a second Cancel from triggering that fade again.
void SpawnBotCommand::Cancel()
{
    _cts.Stop();
    if (_covered)
    {
        _covered = false;
        Platform::ScreenFadeEvent::Trigger(Platform::ScreenFadeEvent::E::FadeOut, 0.0f, _fadeTween, kFaderId,
                                           true);
    }
}

// The spawn point and the runner are both looked up before anything is despawned, so a failed
// lookup leaves the current runner in place. Run carries on in either case.
void SpawnBotCommand::RespawnLocalAgentToSpawnPoint()
{
    const auto* level = Platform::FindObjectOfType<UserLevelEditor::LevelSpawner>();
    const Platform::Transform* found = level != nullptr ? level->transform().Find(SPAWN_POINT_PATH) : nullptr;
    const auto* spawnPoint =
        found != nullptr ? found->gameObject().GetComponent<UserLevelEditor::VTSpawnPoint>() : nullptr;
    if (spawnPoint == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "RespawnLocalAgentToSpawnPoint --- SpawnPoint not found");
        return;
    }
    VTHeroController* hero = InGameLocalPlayer::Hero();
    if (hero == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "RespawnLocalAgentToSpawnPoint --- LocalAgent not found");
        return;
    }
    // The ids are read and the place is chosen before DespawnObject, since the spawn event needs
    // them once the runner is gone. Without a player record the runner's own data id is used, with
    // skin 0.
    const Platform::Net::PlayerRef player = hero->PlayerRef();
    const IPlayer* record = PlayerManager::Get(player);
    const std::int32_t heroId = record != nullptr ? record->HeroID() : hero->DataID.Get();
    const std::int32_t skinId = record != nullptr ? record->SkinID() : 0;
    Platform::Transform* place = nullptr;
    if (!spawnPoint->ChildPoints.empty())
    {
        const std::size_t last = spawnPoint->ChildPoints.size() - 1;
        // The rank is clamped at both ends: with 4 points, rank -1 takes index 0 and rank 9 takes
        // index 3. Negative ranks are raised to 0 before the cast, which would otherwise turn them
        // into huge unsigned values. With no child points the place stays null.
        place = spawnPoint->ChildPoints[std::min(static_cast<std::size_t>(std::max(hero->Rank(), 0)), last)];
    }
    hero->DespawnObject();
    VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::SpawnAtPosition, heroId, skinId, player, place);
}

// Follows each bot's hero to its skill, the skill's effects and their four sounds. A missing row
// skips only its own branch, so the other bots' sounds still load.
Platform::Task<void> SpawnBotCommand::LoadBotSounds(Platform::CancellationToken token) const
{
    const Data::DataStore& data = Data::DataManager::Instance();
    Core::SoundManager& sounds = Core::SoundManager::Instance();
    std::vector<Platform::Task<void>> loads;
    for (const BotGenerateData& entry : _botGenerateData)
    {
        const Data::HeroData* hero = data.GetHero(entry.HeroID);
        const auto* skill = hero != nullptr ? data.Skills().Find(hero->SkillId) : nullptr;
        if (skill == nullptr || *skill == nullptr)
        {
            continue;
        }
        for (const std::int32_t effectId : (*skill)->EffectIds)
        {
            const auto* effect = data.EffectData().Find(effectId);
            if (effect == nullptr || *effect == nullptr)
            {
                continue;
            }
            for (const int soundId : {(*effect)->StartSoundId, (*effect)->HitSoundId, (*effect)->EndSoundId,
                                      (*effect)->IdleSoundId})
            {
                if (sounds.CheckSoundLoading(soundId))
                {
                    loads.push_back(sounds.LoadSoundInfos(soundId));
                }
            }
        }
    }
    Platform::Task<void> all = Platform::WhenAll(std::move(loads));
    co_await all;
    // The joined loads are not given the token, so cancellation is checked only after they finish.
    // Throwing sends it down the same path as a cancelled delay.
    if (token.IsCancellationRequested())
    {
        throw Platform::OperationCanceledException();
    }
}

Platform::Task<void> SpawnBotCommand::Fade(bool cover, Platform::CancellationToken token)
{
    // Set before the wait, so a Cancel in the middle of the fade already knows that the screen
    // must be uncovered. While uncovering it is already false, and Cancel leaves the running fade
    // alone.
    _covered = cover;
    Platform::ScreenFadeEvent::Trigger(cover ? Platform::ScreenFadeEvent::E::FadeIn
                                             : Platform::ScreenFadeEvent::E::FadeOut,
                                       kFadeSeconds, _fadeTween, kFaderId, true);
    // Waits as long as the fade lasts, in unscaled time, so slowed game time does not stretch it.
    Platform::Task<void> faded = Platform::Delay(kFadeSeconds, Platform::DelayType::UnscaledDeltaTime, token);
    co_await faded;
}

Platform::Task<void> SpawnBotCommand::Run(Platform::CancellationToken token)
{
    try
    {
        RespawnLocalAgentToSpawnPoint();
        Platform::Task<void> sounds = LoadBotSounds(token);
        co_await sounds;

        std::vector<Platform::Net::PlayerRef> bots;
        BotDataGenerator::Instance().MakeTutorialBot(bots, _botGenerateData);

        Platform::Task<void> cover = Fade(true, token);
        co_await cover;

        // One more than the bots, for the local runner: 3 bots wait for exactly 4 agents. Each bot
        // must also have its stats storage, because the overrides below are written there.
        const std::size_t expected = _botGenerateData.size() + 1;
        bool ready = true;
        try
        {
            Platform::Task<void> spawned = Platform::WaitUntil(
                [&bots, expected]
                {
                    return AgentManager::AllAgents().size() == expected &&
                           std::all_of(bots.begin(), bots.end(),
                                       [](Platform::Net::PlayerRef bot)
                                       { return StatsManager::Instance().Get(bot) != nullptr; });
                },
                token, Platform::TimeLimit(kWaitLimitSeconds, Platform::DelayType::UnscaledDeltaTime));
            co_await spawned;
        }
        catch (const Platform::TimeoutException&)
        {
            // Being late skips the overrides and the round restart, but the run still goes on to
            // uncover the screen and complete.
            ready = false;
            Core::DebugPrint::LogWarning(kLogTag,
                                         "the bots' runners did not come within " +
                                             std::to_string(static_cast<int>(kWaitLimitSeconds)) +
                                             " s: " + std::to_string(AgentManager::AllAgents().size()) +
                                             " runners of " + std::to_string(expected));
        }
        Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
        if (ready && phases != nullptr)
        {
            // Bots and entries are paired by index, so entry i overrides the stats of bot i. The
            // shorter list sets the bound, in case fewer bots were made than asked for.
            for (std::size_t i = 0; i < bots.size() && i < _botGenerateData.size(); ++i)
            {
                if (StatsStorage* stats = StatsManager::Instance().Get(bots[i]))
                {
                    for (const auto& [stat, value] : _botGenerateData[i].OverrideStats)
                    {
                        stats->SetValue(stat, value);
                    }
                    stats->UpdateStats();
                }
            }
            // Comes after the overrides, so the bots' stats are already written when the round
            // result phase begins.
            phases->ChangeState(GamePhase::RoundResult);
            try
            {
                Platform::Task<void> countdown = Platform::WaitUntil(
                    []
                    {
                        // The manager is fetched anew at each poll, and its absence ends the wait
                        // because there is no phase left to watch.
                        const Core::IGamePhaseManager* now = Core::VT::GamePhaseManager();
                        return now == nullptr || now->CurrentPhase() == GamePhase::Countdown;
                    },
                    token, Platform::TimeLimit(kWaitLimitSeconds, Platform::DelayType::UnscaledDeltaTime));
                co_await countdown;
            }
            catch (const Platform::TimeoutException&)
            {
                Core::DebugPrint::LogWarning(kLogTag, "the new round's countdown did not begin");
            }
        }
        Platform::Task<void> uncover = Fade(false, token);
        co_await uncover;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Leaves without completing; lifting the cover is Cancel's part.
        co_return;
    }
    // The pending wait is closed before completion is announced.
    _cts.Stop();
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
