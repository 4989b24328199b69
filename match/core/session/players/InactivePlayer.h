/*
 * Implements IPlayer with ordinary fields in place of networked state, so a departed participant
 * can be read and sorted like a present one. PlayerManager constructs it from the leaver, then
 * overwrites lives and death time if the match was still in play. The setters remain usable after
 * construction, which lets late data about the leaver be filled in. What depends on a live
 * connection answers with a fixed value or throws.
 */
#pragma once

#include "match/core/session/players/IPlayer.h"
#include "match/core/session/records/PlayerHero.h"
#include "match/core/session/records/SpawnPlayerArgs.h"

#include <span>

namespace Vantrel::Engine
{

// The frozen record kept in place of a participant who left a match, so that rankings and results still list
// the leaver. Plain values; always valid, never a bot, never networked.
class InactivePlayer final : public IPlayer
{
public:
    // Capacity of the NetworkString that SetPlayerName passes each name through.
    static constexpr std::size_t MaxNameLength = 128;

    // Reads the leaver only during the call and keeps no reference to it, so the leaver may be
    // destroyed afterwards.
    explicit InactivePlayer(const IPlayer& leaver);

    // Null makes PlayerManager fall back to the registry of the runner in scope, and rules the
    // record out as the local player and from HeroComposition.
    Platform::Net::NetworkObject* NetObject() const override { return nullptr; }
    // There is no setter: the record keeps the leaver's identity for its whole life.
    Platform::Net::PlayerRef PlayerRef() const override { return _playerRef; }
    std::int32_t HeroID() const override { return _heroId; }
    void SetHeroID(std::int32_t value) override { _heroId = value; }
    std::int32_t HeroLevel() const override { return _heroLevel; }
    void SetHeroLevel(std::int32_t value) override { _heroLevel = value; }
    std::int32_t SkinID() const override { return _skinId; }
    void SetSkinID(std::int32_t value) override { _skinId = value; }
    std::int32_t MasteryLevel() const override { return _masteryLevel; }
    void SetMasteryLevel(std::int32_t value) override { _masteryLevel = value; }
    float MasteryExp() const override { return _masteryExp; }
    void SetMasteryExp(float value) override { _masteryExp = value; }
    // The equipped deck is not kept, so this is empty even if the leaver had cards.
    std::vector<DeckItemNetworkStruct> DeckItems() const override { return {}; }
    std::string PlayerName() const override { return _playerName; }
    void SetPlayerName(const std::string& value) override;
    float Mmr() const override { return _mmr; }
    void SetMmr(float value) override { _mmr = value; }
    bool Ranked() const override { return _ranked; }
    void SetRanked(bool value) override { _ranked = value; }
    std::uint8_t WinCount() const override { return _winCount; }
    void SetWinCount(std::uint8_t value) override { _winCount = value; }
    std::uint8_t LastRank() const override { return _lastRank; }
    void SetLastRank(std::uint8_t value) override { _lastRank = value; }
    std::uint8_t Life() const override { return _life; }
    void SetLife(std::uint8_t value) override { _life = value; }
    float Score() const override { return _score; }
    void SetScore(float value) override { _score = value; }
    // A leaver has no connection to measure.
    double Rtt() const override { return 0.0; }
    Platform::Vector3 LastPosition() const override { return _lastPosition; }
    void SetLastPosition(const Platform::Vector3& value) override { _lastPosition = value; }
    bool Ready() const override { return _ready; }
    void SetReady(bool value) override { _ready = value; }
    bool RoundWin() const override { return _roundWin; }
    void SetRoundWin(bool value) override { _roundWin = value; }
    std::int32_t DeathTime() const override { return _deathTime; }
    void SetDeathTime(std::int32_t value) override { _deathTime = value; }
    double AliveTime() const override { return _aliveTime; }
    void SetAliveTime(double value) override { _aliveTime = value; }
    std::shared_ptr<PlayerPlayData> PlayData() const override { return _playData; }
    // Replaces only this record's pointer; the object shared with the leaver is not altered.
    void SetPlayData(std::shared_ptr<PlayerPlayData> value) override { _playData = std::move(value); }
    // Not supported on a snapshot: throws std::logic_error.
    void ResetReady() override;
    bool IsBot() const override { return false; }
    bool IsValid() const override { return true; }

    // Not supported on a snapshot: throws std::logic_error.
    void SpawnAgent(const SpawnPlayerArgs& args, std::span<const DeckItemNetworkStruct> deckItems,
                    std::span<const PlayerHero> playerHeroes);

private:
    Platform::Net::PlayerRef _playerRef;
    std::int32_t _heroId = 0;
    std::int32_t _heroLevel = 0;
    std::int32_t _skinId = 0;
    std::int32_t _masteryLevel = 0;
    float _masteryExp = 0.0f;
    std::string _playerName;
    float _mmr = 0.0f;
    bool _ranked = false;
    std::uint8_t _winCount = 0;
    // 0 means no rank, which LifeOrderedPlayers treats as place 256.
    std::uint8_t _lastRank = 0;
    // RemovePlayer sets this to 0 for a leaver in play, whatever was copied.
    std::uint8_t _life = 0;
    float _score = 0.0f;
    Platform::Vector3 _lastPosition;
    bool _ready = false;
    bool _roundWin = false;
    // 0 sorts as never eliminated, so a leaver in play is given the tick at which it left.
    std::int32_t _deathTime = 0;
    double _aliveTime = 0.0;
    // Keeps the play data alive for as long as the record or another holder needs it.
    std::shared_ptr<PlayerPlayData> _playData;
};

} // namespace Vantrel::Engine
