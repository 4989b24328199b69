#pragma once

#include "framework/tools/NetworkExtensions.h"
#include "match/core/modes/PlayerPlayData.h"
#include "match/core/session/players/IMatchmakingParticipant.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkString.h"
#include "platform/net/Networked.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{

// A match participant (player or bot) whose match values are networked and written by the state authority.
// Every peer of a test shares the process's player registry, so only the state authority's copy registers:
// each peer reads the authoritative values through it, as a peer of its own process would read its copy.
class MatchParticipant final : public Platform::Cloneable<MatchParticipant, Platform::Net::NetworkBehaviour>,
                               public IPlayer,
                               public IMatchmakingParticipant
{
public:
    Platform::Net::Networked<bool> BotFlag{this, "BotFlag"};
    Platform::Net::Networked<Platform::Net::PlayerRef> BotRef{this, "BotRef"};
    Platform::Net::Networked<std::int32_t> Hero{this, "Hero"};
    Platform::Net::Networked<std::int32_t> Skin{this, "Skin"};
    Platform::Net::Networked<std::int32_t> Lives{this, "Lives"};
    Platform::Net::Networked<std::int32_t> Wins{this, "Wins"};
    Platform::Net::Networked<std::int32_t> Rank{this, "Rank"};
    Platform::Net::Networked<bool> RoundWinFlag{this, "RoundWinFlag"};
    Platform::Net::Networked<float, Platform::Net::RawCodec<float>> ScoreValue{this, "ScoreValue"};
    Platform::Net::Networked<std::int32_t> DeathTick{this, "DeathTick"};
    Platform::Net::Networked<Platform::Net::NetworkString<32>> UidValue{this, "UidValue"};

    MatchParticipant() = default;
    MatchParticipant(const MatchParticipant& other) : Cloneable(other), IPlayer(), IMatchmakingParticipant()
    {
    }

    void Spawned() override
    {
        _bot = BotFlag;
        _ref = _bot ? BotRef.Get() : Object()->InputAuthority();
        // Every peer registers its own copy, in its own registry, as the real player records do.
        PlayerManager::AddPlayer(this);
    }
    void Despawned(Platform::Net::NetworkRunner&, bool) override { PlayerManager::RemovePlayer(this); }

    Platform::Net::NetworkObject* NetObject() const override { return Object(); }
    Platform::Net::PlayerRef PlayerRef() const override { return _ref; }
    std::int32_t HeroID() const override { return Read(Hero, 0); }
    void SetHeroID(std::int32_t v) override { Write(Hero, v); }
    std::int32_t HeroLevel() const override { return 1; }
    void SetHeroLevel(std::int32_t) override {}
    std::int32_t SkinID() const override { return Read(Skin, 0); }
    void SetSkinID(std::int32_t v) override { Write(Skin, v); }
    std::int32_t MasteryLevel() const override { return 1; }
    void SetMasteryLevel(std::int32_t) override {}
    float MasteryExp() const override { return 0; }
    void SetMasteryExp(float) override {}
    std::vector<DeckItemNetworkStruct> DeckItems() const override { return {}; }
    std::string PlayerName() const override { return "P" + std::to_string(_ref.PlayerId()); }
    void SetPlayerName(const std::string&) override {}
    float Mmr() const override { return 0; }
    void SetMmr(float) override {}
    bool Ranked() const override { return false; }
    void SetRanked(bool) override {}
    std::uint8_t WinCount() const override { return static_cast<std::uint8_t>(Read(Wins, 0)); }
    void SetWinCount(std::uint8_t v) override { Write(Wins, static_cast<std::int32_t>(v)); }
    std::uint8_t LastRank() const override { return static_cast<std::uint8_t>(Read(Rank, 0)); }
    void SetLastRank(std::uint8_t v) override { Write(Rank, static_cast<std::int32_t>(v)); }
    std::uint8_t Life() const override { return static_cast<std::uint8_t>(Read(Lives, 0)); }
    void SetLife(std::uint8_t v) override { Write(Lives, static_cast<std::int32_t>(v)); }
    float Score() const override { return Read(ScoreValue, 0.0f); }
    void SetScore(float v) override { Write(ScoreValue, v); }
    double Rtt() const override { return 0; }
    Platform::Vector3 LastPosition() const override { return _lastPosition; }
    void SetLastPosition(const Platform::Vector3& v) override { _lastPosition = v; }
    bool Ready() const override { return true; }
    void SetReady(bool) override {}
    bool RoundWin() const override { return Read(RoundWinFlag, false); }
    void SetRoundWin(bool v) override { Write(RoundWinFlag, v); }
    std::int32_t DeathTime() const override { return Read(DeathTick, 0); }
    void SetDeathTime(std::int32_t v) override { Write(DeathTick, v); }
    // Kept on the peer that sets it (the state authority's match report reads it).
    double AliveTime() const override { return _aliveTime; }
    void SetAliveTime(double v) override { _aliveTime = v; }
    std::shared_ptr<PlayerPlayData> PlayData() const override { return _playData; }
    void SetPlayData(std::shared_ptr<PlayerPlayData> v) override { _playData = std::move(v); }
    void ResetReady() override {}
    bool IsBot() const override { return _bot; }
    bool IsValid() const override { return Tools::NetworkExtensions::IsValidBehaviour(this); }
    // Kept on the peer that sets it: whether the player came through matchmaking (none does unless a test
    // says so).
    bool IsMatchmaking() const override { return _matchmaking; }
    void SetMatchmaking(bool matchmaking) { _matchmaking = matchmaking; }
    std::string Uid() const override { return HasState() ? UidValue.Get().ToString() : std::string(); }

private:
    // A value of a despawned record reads as its default.
    template <class P, class V> V Read(const P& property, V fallback) const
    {
        return HasState() ? static_cast<V>(property.Get()) : fallback;
    }
    template <class P, class V> void Write(P& property, const V& value)
    {
        if (HasState() && HasStateAuthority())
        {
            property = value;
        }
    }

    bool _bot = false;
    bool _matchmaking = false;
    double _aliveTime = 0.0;
    Platform::Net::PlayerRef _ref;
    Platform::Vector3 _lastPosition;
    std::shared_ptr<PlayerPlayData> _playData = std::make_shared<PlayerPlayData>();
};

} // namespace Vantrel::Engine::Testing
