/*
 * Runs the life of a connected player's record on each peer. Spawning enters it in the player
 * registry and, on the peer that owns it, sends the first introduction to the state authority;
 * despawning takes it out again and clears match values while state remains. In between, the state
 * authority refreshes the round-trip time, and hero or skin changes reach the lobby UI as events.
 */
#include "session/players/Player.h"

#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/tools/CommandLineUtils.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/modes/PlayerPlayData.h"
#include "match/core/session/IGameLauncher.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/records/ConnectedPlayerProfile.h"
#include "session/records/MatchRecordMaps.h"

#include <string>

namespace Vantrel::Engine
{

namespace
{

// A missing launcher or scene manager counts as not being in the lobby, so no lobby event is
// raised then.
bool InLobbySessionOnLobbyScene()
{
    IGameLauncher* launcher = IGameLauncher::Instance();
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    return launcher != nullptr && launcher->LobbySessionState() != LobbySessionState::None &&
           scenes != nullptr && scenes->SceneType() == SceneType::LOBBY;
}

} // namespace

Player::Player() : _playData(std::make_shared<PlayerPlayData>()) {}

// A clone gets play data of its own, since sharing the pointer would let two players write to the
// same object. The networked properties are built anew by their member initializers and bound to
// this record, not to the source.
Player::Player(const Player& other)
    : Cloneable(other), IPlayer(), IMatchmakingParticipant(), ILobbyGameStarter(), IRunnerSwitchingOffer(),
      _playData(std::make_shared<PlayerPlayData>())
{
}

bool Player::IsValid() const
{
    return Tools::NetworkExtensions::IsValidBehaviour(this);
}

PlayerInfoNetworkStruct Player::ToPlayerInfo(bool fromLobby) const
{
    // Most values come through getters that fall back to zero without state, but the battle pass
    // flag, deck and heroes are read directly, so call this while the record has its state.
    ConnectedPlayerProfile profile;
    profile.PlayerRef = PlayerRef();
    profile.Uid = Uid();
    profile.PlayerName = PlayerName();
    profile.Mmr = Mmr();
    profile.Ranked = Ranked();
    profile.HeroID = HeroID();
    profile.HeroLevel = HeroLevel();
    profile.SkinID = SkinID();
    profile.MasteryLevel = MasteryLevel();
    profile.HasBattlePass = HasBattlePass.Get();
    for (std::size_t i = 0; i < DeckCapacity; ++i)
    {
        profile.DeckItems[i] = Profile.DeckItems.Get(i);
    }
    for (std::size_t i = 0; i < HeroCapacity; ++i)
    {
        profile.PlayerHeroes[i] = PlayerHeroes.Get(i);
    }
    return MatchRecordMaps::FromConnectedPlayer(profile, fromLobby);
}

void Player::Spawned()
{
    // Kept in a plain member, so PlayerRef() still answers after the networked state is gone. It
    // is set before registration so that the registry receives a record that knows its player.
    _playerRef = Object()->InputAuthority();
    if (Core::IPlayerManager* players = Core::VT::PlayerManager())
    {
        players->RegisterPlayer(this);
    }
    Standing.Life = StartLives;
    PlayerHeroes.Clear();
    Platform::Debug::Log(std::string("Player Spawned IsMatchmaking ") + (IsMatchmaking() ? "True" : "False") +
                         ", " + _playerRef.ToString() + " " + PlayerName() + " " + std::to_string(HeroID()) +
                         " " + std::to_string(HeroLevel()) + " has input authority " +
                         (HasInputAuthority() ? "True" : "False"));
    // Other peers' copies stop here, as does a headless process; only the owning peer introduces
    // the player.
    if (Core::CommandLineUtils::IsHeadlessMode() || !HasInputAuthority())
    {
        return;
    }
    if (IsMatchmaking())
    {
        std::string uid;
        if (IAuthManager* auth = IAuthManager::Instance())
        {
            uid = auth->Uid();
        }
        // Only the part of the user id before the first colon is sent: "abc:7" gives "abc".
        // Without a colon, find returns npos and the whole id is kept; without an auth manager it
        // is empty.
        RPC_PlayerInfo(uid.substr(0, uid.find(':')), _playerRef);
        return;
    }
    PlayerUpdateLocal();
}

void Player::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    NetworkBehaviour::Despawned(runner, hasState);
    if (Core::IPlayerManager* players = Core::VT::PlayerManager())
    {
        players->DeregisterPlayer(this);
        players->SetLocal(nullptr);
    }
    // A plain member, so it is reset even when the networked state is already gone.
    _switchingOfferOpen = false;
    // Everything below writes or reads networked properties, which need the state.
    if (!hasState)
    {
        return;
    }
    Standing.LastRank = 0;
    Standing.DeathTime = 0;
    Standing.WinCount = 0;
    Standing.Score = 0.0f;
    Standing.AliveTime = 0.0;
    HasBattlePass = false;
    RunnerSwitchingResetCount = 0;
    SwitchingRunners.Clear();
    PlayerHeroes.Clear();
    // The resets above leave name, hero, level and skin alone, so the exit event still describes
    // the leaving player.
    if (InLobbySessionOnLobbyScene())
    {
        RaiseLobbyPlayerEvent(static_cast<int>(UI::LobbySessionEvent::E::ExitOtherPlayer));
    }
}

void Player::FixedUpdateNetwork()
{
    if (!HasStateAuthority())
    {
        return;
    }
    if (Platform::Net::NetworkRunner* runner = Runner())
    {
        // Scaled by 1000 for storage: 0.045 from the runner becomes 45.
        Standing.Rtt = runner->GetPlayerRtt(_playerRef) * 1000.0;
    }
}

void Player::OnPlayerInfoChanged()
{
    // A hero id of 0 means no hero is set yet, so there is nothing to announce.
    if (HeroID() != 0 && InLobbySessionOnLobbyScene())
    {
        RaiseLobbyPlayerEvent(static_cast<int>(UI::LobbySessionEvent::E::ChangeHero));
    }
}

void Player::RaiseLobbyPlayerEvent(int eventType) const
{
    UI::LobbyPlayerInfo info;
    info.Nickname = PlayerName();
    info.HeroId = HeroID();
    info.HeroLevel = HeroLevel();
    // The number is cast back unchecked, so callers must pass a value of the event enum.
    UI::LobbySessionEvent::Trigger(static_cast<UI::LobbySessionEvent::E>(eventType), HasInputAuthority(),
                                   _playerRef, info, SkinID());
}

void Player::OnDestroy()
{
    PlayerManager::ForgetDestroyed(this);
}

} // namespace Vantrel::Engine
