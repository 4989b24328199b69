#pragma once

#include "level/BotDifficultyType.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/MatchProfileProperties.h"
#include "match/core/session/players/MatchStandingProperties.h"
#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkString.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class Random;
}

namespace Vantrel::Engine
{

// A bot's match record: it stands in the player registry in place of a connected player and carries the
// bot's name, rating, runner, deck and race results. The game launcher sets the per-peer settings (accuracy,
// difficulty, button-skip chance, play data) on the state authority before the spawn; SpawnAgent asks the
// hero spawner for the bot's runner. On the state authority the shown round-trip time is drawn anew every
// tick from the bot's own random source (seeded by its player id unless one is given): it is only shown, so
// it never draws from the engine's seeded source, whose draws must not depend on how many ticks a match
// took to load.
class Bot final : public Platform::Cloneable<Bot, Platform::Net::NetworkBehaviour>, public IPlayer
{
public:
    static constexpr int kMinRtt = 82;
    static constexpr int kRttSpread = 24; // 82 to 105

    Bot() = default;
    Bot(const Bot& other);

    // ---- networked state, in declaration order; the properties of a group take the group's place, in the
    // group's order
    Platform::Net::Networked<Platform::Net::PlayerRef> PlayerRefProperty{this, "PlayerRef"};
    Platform::Net::Networked<Platform::Net::NetworkString<128>> PlayerNameProperty{this, "PlayerName"};
    MatchProfileProperties Profile{this};
    MatchStandingProperties Standing{this};

    // ---- per-peer settings (state authority)
    float Accuracy = 0.0f;
    BotDifficultyType Difficulty = BotDifficultyType::All;
    float ButtonSkipChance = 0.0f;

    // The source of the round-trip draws (none: one of the bot's own, seeded by its player id at its first
    // draw).
    void SetRandom(std::shared_ptr<Platform::Random> random) { _random = std::move(random); }

    // Asks the hero spawner for the bot's runner of its hero and skin.
    void SpawnAgent();

    // ---- IPlayer
    Platform::Net::NetworkObject* NetObject() const override { return Object(); }
    // Once the record's state is gone (a session's end despawns the records without it), the player reference
    // it was spawned with and zero values, which the registry reads as it removes the bot.
    Platform::Net::PlayerRef PlayerRef() const override
    {
        return HasState() ? PlayerRefProperty.Get() : _playerRef;
    }
    void SetPlayerRef(Platform::Net::PlayerRef value)
    {
        PlayerRefProperty = value;
        _playerRef = value;
    }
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
    std::vector<DeckItemNetworkStruct> DeckItems() const override
    {
        return HasState() ? Profile.DeckItems.ToVector() : std::vector<DeckItemNetworkStruct>{};
    }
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
    bool IsBot() const override { return true; }
    bool IsValid() const override;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnDestroy() override;
    void FixedUpdateNetwork() override;

private:
    template <class Property> auto Read(const Property& property) const -> decltype(property.Get())
    {
        return HasState() ? property.Get() : decltype(property.Get()){};
    }
    Platform::Random& RandomSource();

    std::shared_ptr<Platform::Random> _random;
    std::shared_ptr<PlayerPlayData> _playData;
    Platform::Net::PlayerRef _playerRef;
};

} // namespace Vantrel::Engine
