// A game started from a player's own lobby or as a single-player game with bots: the game manager's player
// list is filled, loading is asked for, the session is closed and the scene switches to the match.

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/players/ISingleGameBots.h"
#include "session/players/Player.h"

#include <sstream>
#include <string>

namespace Vantrel::Engine
{

namespace
{

constexpr const char* MatchSceneName = "Level";

// The participant's record as the given runner holds it (the registry may list another peer's copy when
// several peers share a process).
IPlayer* OnRunner(IPlayer* participant, Platform::Net::NetworkRunner* runner)
{
    auto* behaviour = dynamic_cast<Platform::Net::NetworkBehaviour*>(participant);
    // A participant that is no network behaviour, or already belongs to this runner, is handed
    // back unchanged, and so is everyone when there is no runner to search.
    if (runner == nullptr || behaviour == nullptr || behaviour->Runner() == runner)
    {
        return participant;
    }
    Platform::Net::NetworkObject* object = nullptr;
    // The player reference is what links the copies held by different runners. If the lookup finds
    // no object, or the object carries no Player, the participant passed in is returned, so the
    // caller's list keeps its length.
    if (runner->TryGetPlayerObject(participant->PlayerRef(), object) && object != nullptr)
    {
        if (auto* record = object->GetComponent<Player>())
        {
            return record;
        }
    }
    return participant;
}

// Builds the id part of a log line, writing the comma before each element but the first. Deck
// items 4 and 9 with heroes 2 and 7 give "4,9 | 2,7"; two empty lists leave just the separator.
std::string JoinedIds(const PlayerInfoNetworkStruct& info)
{
    std::ostringstream line;
    for (std::size_t i = 0; i < info.DeckItems.size(); ++i)
    {
        line << (i > 0 ? "," : "") << info.DeckItems[i].ItemId;
    }
    line << " | ";
    for (std::size_t i = 0; i < info.PlayerHeroes.size(); ++i)
    {
        line << (i > 0 ? "," : "") << info.PlayerHeroes[i].HeroID;
    }
    return line.str();
}

} // namespace

// Takes the static instance when it belongs to this record's runner, and otherwise searches the
// runner's spawned objects, because the static one may belong to another peer in the process.
// Without a runner the static instance is returned as it is. The result can be null, so callers
// check it.
GameManager* Player::SessionGameManager() const
{
    Platform::Net::NetworkRunner* runner = Runner();
    GameManager* instance = GameManager::Instance();
    if (runner == nullptr || (instance != nullptr && instance->Runner() == runner))
    {
        return instance;
    }
    for (Platform::Net::NetworkObject* object : runner->SpawnedObjects())
    {
        if (auto* manager = object->GetComponent<GameManager>())
        {
            return manager;
        }
    }
    return nullptr;
}

void Player::OnStartGameInLobbyCall()
{
    Platform::Net::NetworkRunner* runner = Runner();
    // The mapped records serve twice: they fill the game manager's list and are then passed to
    // FinishGameStart, so the win counts are reset on this runner's copies.
    std::vector<IPlayer*> active;
    for (IPlayer* participant : PlayerManager::ActivePlayers())
    {
        active.push_back(OnRunner(participant, runner));
    }
    Platform::Debug::Log("RPC_StartGameInLobby");
    Platform::Debug::Log("Syncing all player info from Host: " + std::to_string(active.size()));
    GameManager* game = SessionGameManager();
    if (game != nullptr)
    {
        // Clearing first matters when fewer players start than last time; the surplus keys would
        // otherwise stay in the list.
        game->AllPlayerInfo.Clear();
        // The key advances only when an entry is stored, so keys run from 0 without gaps. If the
        // second of three participants is no Player, the third gets key 1.
        std::int32_t key = 0;
        for (IPlayer* participant : active)
        {
            auto* record = dynamic_cast<Player*>(participant);
            if (record == nullptr || static_cast<std::size_t>(key) >= game->AllPlayerInfo.GetCapacity())
            {
                continue;
            }
            const PlayerInfoNetworkStruct info = record->ToPlayerInfo(true);
            Platform::Debug::Log("Adding player " + record->PlayerName() + " | " +
                                 std::to_string(info.HeroId) + " " + std::to_string(info.HeroLevel) + " | " +
                                 std::to_string(info.SkinId) + " " + std::to_string(info.MasteryLevel) +
                                 " | " + JoinedIds(info));
            game->AllPlayerInfo.Set(key, info);
            ++key;
        }
        Platform::Debug::Log("Synced " + std::to_string(game->AllPlayerInfo.Count()) + " players");
    }
    FinishGameStart(active);
}

void Player::StartSingleGameWithBot()
{
    Platform::Net::NetworkRunner* runner = Runner();
    Platform::Debug::Log("StartSingleGameWithBot");
    GameManager* game = SessionGameManager();
    if (game == nullptr || runner == nullptr)
    {
        Platform::Debug::LogError("StartSingleGameWithBot: no game manager in the session");
        return;
    }
    game->AllPlayerInfo.Clear();
    // The player's own record takes key 0 of the freshly cleared list, before the bots are added.
    game->AllPlayerInfo.Set(0, ToPlayerInfo(false));
    if (ISingleGameBots* bots = ISingleGameBots::Instance())
    {
        bots->AddSingleGameBots(*runner, *game, {1, 2, 3});
    }
    else
    {
        Platform::Debug::LogError("StartSingleGameWithBot: nothing adds the bots");
    }
    FinishGameStart({this});
}

// Common end of both starts, called after their work on AllPlayerInfo so that the list is dealt
// with before the scene switch is requested. The starters are dereferenced without a check and
// must not be null.
void Player::FinishGameStart(const std::vector<IPlayer*>& starters)
{
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        phases->ChangeState(GamePhase::Loading);
    }
    for (IPlayer* participant : starters)
    {
        participant->SetWinCount(0);
        participant->SetLastRank(0);
    }
    // Only the peer with state authority over this record closes and hides the session; elsewhere
    // this step is skipped and the scene is still requested.
    if (Platform::Net::NetworkRunner* runner = Runner(); runner != nullptr && HasStateAuthority())
    {
        runner->Session().SetIsOpen(false);
        runner->Session().SetIsVisible(false);
    }
    if (IGameSceneManager* scenes = IGameSceneManager::Instance())
    {
        scenes->SetGameScene(SceneType::IN_GAME, MatchSceneName);
    }
}

} // namespace Vantrel::Engine
