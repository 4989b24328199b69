/*
 * Turns the first valid contact with the goal into the end of the race. The collider found in
 * Awake doubles as the record that the goal has been taken: a contact is refused once it is off.
 * The phase manager is looked up at the start of a contact and used again at its end to change the
 * phase.
 */
#include "levelobjects/area/VTGoalArea.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/sound/SoundManager.h"
#include "levelobjects/area/AreaTouch.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"

namespace Vantrel::Engine::LevelObjects
{

void VTGoalArea::Awake()
{
    _collider = GetComponentInChildren<Platform::Collider>(true);
}

void VTGoalArea::OnTriggerEnter(Platform::Collider& other)
{
    const Platform::Net::NetworkRunner* session = Runner();
    Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager();
    if (!AreaTouch::IsServer(session) || phases == nullptr || phases->CurrentPhase() != GamePhase::Running ||
        !AreaTouch::IsOnLayer(other, "Player"))
    {
        return;
    }
    // A crown-chaser level's goal area only marks where the crown starts; the round's timer ends that race.
    if (const IGameModeManager* modes = IGameModeManager::Instance();
        modes != nullptr && modes->Mode() == Data::ModeType::CrownChaser)
    {
        // Without a mode manager this exit is not taken, and the area works as a finish.
        return;
    }
    IAgent* runner = AreaTouch::AgentOf(other, session);
    Platform::Collider* goal = _collider.Get();
    // A disabled collider means that a runner has already been counted. An area without a collider
    // still accepts the contact.
    if (runner == nullptr || (goal != nullptr && !goal->Enabled()))
    {
        return;
    }
    if (goal != nullptr)
    {
        goal->SetEnabled(false);
    }
    // When no player is found, the win and score are skipped but the match still moves on.
    if (IPlayer* player = PlayerManager::Get(runner->PlayerRef()))
    {
        player->SetWinCount(static_cast<std::uint8_t>(player->WinCount() + 1));
        if (const IGameManager* game = IGameManager::Instance())
        {
            player->SetScore(game->GetTimeAttackScore());
        }
    }
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(GoalSoundId, Core::SoundManager::SameClipPlayType::Skip);
    }
    // Comes last so that the win count and score are set before the phase changes.
    phases->ChangeState(GamePhase::POTG);
}

} // namespace Vantrel::Engine::LevelObjects
