#pragma once

#include "level/BotDifficultyType.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkArray.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkString.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"
#include "session/players/IPlayer.h"
#include "skills/deck/DeckItemNetworkStruct.h"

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
// tick from the bot's random source (the engine's seeded source unless one is given).
class Bot final : public Platform::Cloneable<Bot, Platform::Net::NetworkBehaviour>, public IPlayer
{
public:
    static constexpr int kMinRtt = 82;
    static constexpr int kRttSpread = 24; // 82 to 105

    Bot() = default;
    Bot(const Bot& other);

    // ---- networked state, in declaration order
    Platform::Net::Networked<Platform::Net::PlayerRef> PlayerRefProperty{this, "PlayerRef"};
    Platform::Net::Networked<Platform::Net::NetworkString<128>> PlayerNameProperty{this, "PlayerName"};
    Platform::Net::Networked<float> MmrProperty{this, "Mmr"};
    Platform::Net::Networked<bool> RankedProperty{this, "Ranked"};
    Platform::Net::Networked<std::int32_t> HeroIDProperty{this, "HeroID"};
    Platform::Net::Networked<std::int32_t> HeroLevelProperty{this, "HeroLevel"};
    Platform::Net::Networked<std::int32_t> SkinIDProperty{this, "SkinID"};
    Platform::Net::Networked<std::int32_t> MasteryLevelProperty{this, "MasteryLevel"};
    Platform::Net::Networked<float> MasteryExpProperty{this, "MasteryExp"};
    Platform::Net::NetworkArray<DeckItemNetworkStruct, 6> DeckItemsProperty{this, "DeckItems"};
    Platform::Net::Networked<float> ScoreProperty{this, "Score"};
    Platform::Net::Networked<std::uint8_t> WinCountProperty{this, "WinCount"};
    Platform::Net::Networked<std::uint8_t> LifeProperty{this, "Life"};
    Platform::Net::Networked<std::uint8_t> LastRankProperty{this, "LastRank"};
    Platform::Net::Networked<Platform::Vector3> LastPositionProperty{this, "LastPosition"};
    Platform::Net::Networked<double> RttProperty{this, "Rtt"};
    Platform::Net::Networked<bool> ReadyProperty{this, "Ready"};
    Platform::Net::Networked<bool> RoundWinProperty{this, "RoundWin"};
    Platform::Net::Networked<std::int32_t> DeathTimeProperty{this, "DeathTime"};
    Platform::Net::Networked<double> AliveTimeProperty{this, "AliveTime"};

    // ---- per-peer settings (state authority)
    float Accuracy = 0.0f;
    BotDifficultyType Difficulty = BotDifficultyType::All;
    float ButtonSkipChance = 0.0f;

    // The source of the round-trip draws (none: the engine's seeded source).
    void SetRandom(std::shared_ptr<Platform::Random> random) { _random = std::move(random); }

    // Asks the hero spawner for the bot's runner of its hero and skin.
    void SpawnAgent();

    // ---- IPlayer
    Platform::Net::NetworkObject* NetObject() const override { return Object(); }
    Platform::Net::PlayerRef PlayerRef() const override { return PlayerRefProperty.Get(); }
    void SetPlayerRef(Platform::Net::PlayerRef value) { PlayerRefProperty = value; }
    std::int32_t HeroID() const override { return HeroIDProperty.Get(); }
    void SetHeroID(std::int32_t value) override { HeroIDProperty = value; }
    std::int32_t HeroLevel() const override { return HeroLevelProperty.Get(); }
    void SetHeroLevel(std::int32_t value) override { HeroLevelProperty = value; }
    std::int32_t SkinID() const override { return SkinIDProperty.Get(); }
    void SetSkinID(std::int32_t value) override { SkinIDProperty = value; }
    std::int32_t MasteryLevel() const override { return MasteryLevelProperty.Get(); }
    void SetMasteryLevel(std::int32_t value) override { MasteryLevelProperty = value; }
    float MasteryExp() const override { return MasteryExpProperty.Get(); }
    void SetMasteryExp(float value) override { MasteryExpProperty = value; }
    std::vector<DeckItemNetworkStruct> DeckItems() const override { return DeckItemsProperty.ToVector(); }
    std::string PlayerName() const override { return PlayerNameProperty.Get().ToString(); }
    void SetPlayerName(const std::string& value) override { PlayerNameProperty = value; }
    float Mmr() const override { return MmrProperty.Get(); }
    void SetMmr(float value) override { MmrProperty = value; }
    bool Ranked() const override { return RankedProperty.Get(); }
    void SetRanked(bool value) override { RankedProperty = value; }
    std::uint8_t WinCount() const override { return WinCountProperty.Get(); }
    void SetWinCount(std::uint8_t value) override { WinCountProperty = value; }
    std::uint8_t LastRank() const override { return LastRankProperty.Get(); }
    void SetLastRank(std::uint8_t value) override { LastRankProperty = value; }
    std::uint8_t Life() const override { return LifeProperty.Get(); }
    void SetLife(std::uint8_t value) override { LifeProperty = value; }
    float Score() const override { return ScoreProperty.Get(); }
    void SetScore(float value) override { ScoreProperty = value; }
    double Rtt() const override { return RttProperty.Get(); }
    Platform::Vector3 LastPosition() const override { return LastPositionProperty.Get(); }
    void SetLastPosition(const Platform::Vector3& value) override { LastPositionProperty = value; }
    bool Ready() const override { return ReadyProperty.Get(); }
    void SetReady(bool value) override { ReadyProperty = value; }
    bool RoundWin() const override { return RoundWinProperty.Get(); }
    void SetRoundWin(bool value) override { RoundWinProperty = value; }
    std::int32_t DeathTime() const override { return DeathTimeProperty.Get(); }
    void SetDeathTime(std::int32_t value) override { DeathTimeProperty = value; }
    double AliveTime() const override { return AliveTimeProperty.Get(); }
    void SetAliveTime(double value) override { AliveTimeProperty = value; }
    std::shared_ptr<PlayerPlayData> PlayData() const override { return _playData; }
    void SetPlayData(std::shared_ptr<PlayerPlayData> value) override { _playData = std::move(value); }
    void ResetReady() override { ReadyProperty = false; }
    bool IsBot() const override { return true; }
    bool IsValid() const override;

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnDestroy() override;
    void FixedUpdateNetwork() override;

private:
    Platform::Random& RandomSource();

    std::shared_ptr<Platform::Random> _random;
    std::shared_ptr<PlayerPlayData> _playData;
};

} // namespace Vantrel::Engine
