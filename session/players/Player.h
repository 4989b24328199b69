#pragma once

#include "hero/IRunnerSwitchingOffer.h"
#include "match/core/session/players/IMatchmakingParticipant.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/MatchProfileProperties.h"
#include "match/core/session/players/MatchStandingProperties.h"
#include "match/core/session/records/PlayerHero.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "match/core/session/records/SpawnPlayerArgs.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkArray.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkString.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/Rpc.h"
#include "platform/net/RpcInfo.h"
#include "session/players/ILobbyGameStarter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace commons
{
class PlayerEntry;
}

namespace Vantrel::Engine
{

class GameManager;

// The networked record of one connected human in a session, lobby or match: who the player is, the runner
// the player enters with, the equipped deck and owned runners, the standing in the match and the runners
// offered for switching. The state authority spawns one per connection with that connection as input
// authority and writes it; every peer reads it. Its calls carry the profile to the state authority, ask for
// the player's runner, carry lobby choices, start a game from the own lobby and run the switching offer.
class Player final : public Platform::Cloneable<Player, Platform::Net::NetworkBehaviour>,
                     public IPlayer,
                     public IMatchmakingParticipant,
                     public ILobbyGameStarter,
                     public IRunnerSwitchingOffer
{
public:
    using PlayerRefType = Platform::Net::PlayerRef;
    using RpcSources = Platform::Net::RpcSources;
    using RpcTargets = Platform::Net::RpcTargets;
    using RpcInfo = Platform::Net::RpcInfo;
    using DeckArray = std::vector<DeckItemNetworkStruct>;
    using HeroArray = std::vector<PlayerHero>;

    static constexpr std::size_t DeckCapacity = MatchProfileProperties::DeckCapacity;
    static constexpr std::size_t HeroCapacity = 6;
    static constexpr std::size_t SwitchingSlots = 3;
    static constexpr std::uint8_t StartLives = 2;
    static constexpr const char* ResetCountKey = "runner_switching_reset_count";
    static constexpr const char* BattlePassResetCountKey = "runner_switching_battle_pass_reset_count";

    Player();
    Player(const Player& other);

    // ---- networked state, in declaration order (340 words); the properties of a group take the group's
    // place, in the group's order
    Platform::Net::Networked<Platform::Net::NetworkString<128>> UidProperty{this, "Uid"};
    Platform::Net::Networked<Platform::Net::NetworkString<128>> PlayerNameProperty{this, "PlayerName"};
    Platform::Net::Networked<std::int32_t> AccountLevelProperty{this, "AccountLevel"};
    MatchProfileProperties Profile{this, &Player::OnPlayerInfoChanged};
    Platform::Net::NetworkArray<PlayerHero, HeroCapacity> PlayerHeroes{this, "PlayerHeroes"};
    MatchStandingProperties Standing{this};
    Platform::Net::Networked<bool> IsMatchmakingProperty{this, "IsMatchmaking"};
    Platform::Net::Networked<bool> HasBattlePass{this, "HasBattlePass"};
    Platform::Net::Networked<std::int32_t> RunnerSwitchingResetCount{this, "RunnerSwitchingResetCount"};
    Platform::Net::NetworkArray<PlayerHero, SwitchingSlots> SwitchingRunners{this, "SwitchingRunners"};

    // ---- remote procedure calls
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, std::string, PlayerRefType>
        RPC_PlayerInfo{this, "RPC_PlayerInfo", &Player::OnPlayerInfoCall};
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, SpawnPlayerArgs, DeckArray,
                       HeroArray>
        RPC_UpdateHero{this, "RPC_UpdateHero", &Player::OnUpdateHeroCall};
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, SpawnPlayerArgs, DeckArray,
                       HeroArray>
        RPC_SpawnHero{this, "RPC_SpawnHero", &Player::OnSpawnHeroCall};
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, std::string, PlayerRefType>
        RPC_RequestSpawnHero{this, "RPC_RequestSpawnHero", &Player::OnRequestSpawnHeroCall};
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, std::int32_t, std::int32_t>
        RPC_LobbyHeroUpdate{this, "RPC_LobbyHeroUpdate", &Player::OnLobbyHeroUpdateCall};
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, std::optional<DeckArray>>
        RPC_LobbyDeckUpdate{this, "RPC_LobbyDeckUpdate", &Player::OnLobbyDeckUpdateCall};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_StartGameInLobbyCall{
        this, "RPC_StartGameInLobby", &Player::OnStartGameInLobbyCall};
    Platform::Net::Rpc<RpcSources::All, RpcTargets::StateAuthority, bool> RPC_ResetRunnerSwitchingCall{
        this, "RPC_ResetRunnerSwitching", &Player::OnResetRunnerSwitchingCall};
    Platform::Net::Rpc<RpcSources::All, RpcTargets::StateAuthority, std::int32_t>
        RPC_ResetRunnerSwitchingSlot{this, "RPC_ResetRunnerSwitchingSlot",
                                     &Player::OnResetRunnerSwitchingSlotCall};
    Platform::Net::Rpc<RpcSources::StateAuthority, RpcTargets::InputAuthority, PlayerRefType, bool,
                       std::int32_t>
        RPC_OpenSwitchingRunner{this, "RPC_OpenSwitchingRunner", &Player::OnOpenSwitchingRunnerCall};
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, std::int32_t>
        RPC_SelectSwitchingRunner{this, "RPC_SelectSwitchingRunner", &Player::OnSelectSwitchingRunnerCall};

    // ---- operations
    // Input authority: introduces the local account's profile to the state authority.
    void PlayerUpdateLocal();
    // Input authority: asks the state authority for the player's runner with this profile.
    void SpawnAgent(const SpawnPlayerArgs& args, const DeckArray& deckItems, const HeroArray& playerHeroes);
    // State authority: the step shared by the profile calls.
    void UpdateHero(const SpawnPlayerArgs& args, const DeckArray& deckItems, const HeroArray& playerHeroes);
    // The owned runners that may be offered for switching (playable, not the current one), shuffled.
    std::vector<PlayerHero> GetShuffleSwitchingRunners() const;
    // State authority: a runner-switching offer is open (opened at a round's end, closed by a selection).
    bool IsSwitchingOfferOpen() const { return _switchingOfferOpen; }
    // This record's description for the game manager's player list.
    PlayerInfoNetworkStruct ToPlayerInfo(bool fromLobby) const;

    // ILobbyGameStarter
    void RPC_StartGameInLobby() override { RPC_StartGameInLobbyCall(); }
    void StartSingleGameWithBot() override;

    // IRunnerSwitchingOffer
    void RPC_ResetRunnerSwitching(bool decreaseResetCount) override
    {
        RPC_ResetRunnerSwitchingCall(decreaseResetCount);
    }

    // IMatchmakingParticipant
    bool IsMatchmaking() const override { return Read(IsMatchmakingProperty); }
    std::string Uid() const override { return Read(UidProperty).ToString(); }

    // ---- IPlayer
    Platform::Net::NetworkObject* NetObject() const override { return Object(); }
    PlayerRefType PlayerRef() const override { return _playerRef; }
    std::int32_t HeroID() const override { return Read(Profile.HeroID); }
    void SetHeroID(std::int32_t value) override { Profile.HeroID = value; }
    std::int32_t HeroLevel() const override { return Read(Profile.HeroLevel); }
    void SetHeroLevel(std::int32_t value) override { Profile.HeroLevel = value; }
    std::int32_t SkinID() const override { return Read(Profile.SkinID); }
    void SetSkinID(std::int32_t value) override { Profile.SkinID = value; }
    std::int32_t MasteryLevel() const override { return Read(Profile.MasteryLevel); }
    void SetMasteryLevel(std::int32_t value) override { Profile.MasteryLevel = value; }
    float MasteryExp() const override { return Read(Profile.MasteryExp); }
    void SetMasteryExp(float value) override { Profile.MasteryExp = value; }
    std::vector<DeckItemNetworkStruct> DeckItems() const override { return Profile.DeckItems.ToVector(); }
    std::string PlayerName() const override { return Read(PlayerNameProperty).ToString(); }
    void SetPlayerName(const std::string& value) override { PlayerNameProperty = value; }
    float Mmr() const override { return Read(Profile.Mmr); }
    void SetMmr(float value) override { Profile.Mmr = value; }
    bool Ranked() const override { return Read(Profile.Ranked); }
    void SetRanked(bool value) override { Profile.Ranked = value; }
    std::uint8_t WinCount() const override { return Read(Standing.WinCount); }
    void SetWinCount(std::uint8_t value) override { Standing.WinCount = value; }
    std::uint8_t LastRank() const override { return Read(Standing.LastRank); }
    void SetLastRank(std::uint8_t value) override { Standing.LastRank = value; }
    std::uint8_t Life() const override { return Read(Standing.Life); }
    void SetLife(std::uint8_t value) override { Standing.Life = value; }
    float Score() const override { return Read(Standing.Score); }
    void SetScore(float value) override { Standing.Score = value; }
    double Rtt() const override { return Read(Standing.Rtt); }
    Platform::Vector3 LastPosition() const override { return Read(Standing.LastPosition); }
    void SetLastPosition(const Platform::Vector3& value) override { Standing.LastPosition = value; }
    bool Ready() const override { return Read(Standing.Ready); }
    void SetReady(bool value) override { Standing.Ready = value; }
    bool RoundWin() const override { return Read(Standing.RoundWin); }
    void SetRoundWin(bool value) override { Standing.RoundWin = value; }
    std::int32_t DeathTime() const override { return Read(Standing.DeathTime); }
    void SetDeathTime(std::int32_t value) override { Standing.DeathTime = value; }
    double AliveTime() const override { return Read(Standing.AliveTime); }
    void SetAliveTime(double value) override { Standing.AliveTime = value; }
    std::shared_ptr<PlayerPlayData> PlayData() const override { return _playData; }
    void SetPlayData(std::shared_ptr<PlayerPlayData> value) override { _playData = std::move(value); }
    void ResetReady() override { Standing.Ready = false; }
    bool IsBot() const override { return false; }
    bool IsValid() const override;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnDestroy() override;
    void FixedUpdateNetwork() override;

private:
    // A property's value; the zero value once the record's state is gone (a session's end despawns the
    // records without their state, and the registry still reads a leaver's values then).
    template <class Property> auto Read(const Property& property) const -> decltype(property.Get())
    {
        return HasState() ? property.Get() : decltype(property.Get()){};
    }

    // Profile calls.
    void OnPlayerInfoCall(const std::string& uid, const PlayerRefType& player, const RpcInfo& info);
    void OnUpdateHeroCall(const SpawnPlayerArgs& args, const DeckArray& deckItems, const HeroArray& heroes);
    void OnSpawnHeroCall(const SpawnPlayerArgs& args, const DeckArray& deckItems, const HeroArray& heroes);
    void OnRequestSpawnHeroCall(const std::string& uid, const PlayerRefType& player, const RpcInfo& info);
    void OnLobbyHeroUpdateCall(std::int32_t heroId, std::int32_t skinId);
    void OnLobbyDeckUpdateCall(const std::optional<DeckArray>& deckItems);
    void LogProfileCall(const char* prefix, const SpawnPlayerArgs& args, bool asError) const;
    // The reservation of a matchmade record; null elsewhere, or when none was made for its user id.
    const commons::PlayerEntry* Reservation() const;
    // A client-sent profile of a matchmade record must match its reservation.
    bool AcceptsClientProfile(const SpawnPlayerArgs& args, const DeckArray& deckItems) const;
    // A spawn request counts only when the player has no live runner and the scene or phase expects one: not
    // in the title or lobby scene, not once the match has ended.
    bool ExpectsSpawnRequest() const;
    void RequestRunner();
    // The sender of a call that names a player reference: the record's own input authority, whatever the
    // call's argument says.
    PlayerRefType SenderOf(const PlayerRefType& claimed, const RpcInfo& info, const char* call) const;
    void ApplyResetCount();

    // Game start.
    // The session's game manager as this record's runner sees it.
    GameManager* SessionGameManager() const;
    void OnStartGameInLobbyCall();
    void FinishGameStart(const std::vector<IPlayer*>& starters);

    // Runner switching.
    void OnResetRunnerSwitchingCall(bool decreaseResetCount, const RpcInfo& info);
    void OnResetRunnerSwitchingSlotCall(std::int32_t slotIdx, const RpcInfo& info);
    void OnOpenSwitchingRunnerCall(const PlayerRefType& player, bool openUI, std::int32_t resetSlotIdx);
    void OnSelectSwitchingRunnerCall(std::int32_t slotIndex, const RpcInfo& info);
    bool IsFromInputAuthority(const RpcInfo& info) const;

    // Change callback of the profile's HeroID and SkinID.
    void OnPlayerInfoChanged();
    void RaiseLobbyPlayerEvent(int eventType) const;

    PlayerRefType _playerRef;
    std::shared_ptr<PlayerPlayData> _playData;
    bool _switchingOfferOpen = false;
};

} // namespace Vantrel::Engine
