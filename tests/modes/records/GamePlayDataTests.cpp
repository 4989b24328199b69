/*
 * Plays scripted matches and hand-built messages against the per-player gameplay records and
 * checks what ends up in them. The fixture empties the shared manager around its tests, because
 * that state outlives a single match. One test reads the records a two-round match leaves and
 * sends them through ToProto and FromProto, another shows that writes need state authority, and a
 * third covers the start and stop of a measurement. The last test needs no match and feeds
 * FromProto lists of unequal length.
 */
#include "modes/records/GamePlayDataManager.h"

#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Data::MissionMeasureType;
using Data::MissionPropertyType;
using Data::MissionType;
using PlayRecords::GamePlayData;

MissionRecord Record(MissionMeasureType measure, float value,
                     std::vector<std::pair<MissionPropertyType, std::int32_t>> properties = {})
{
    return MissionRecord{measure, value, std::move(properties)};
}

bool Same(const MissionRecord& a, const MissionRecord& b)
{
    // Property lists compare in order, and the float compares exactly, which suits values that are
    // stored and copied rather than computed.
    return a.MeasureType == b.MeasureType && a.MeasureValue == b.MeasureValue && a.Properties == b.Properties;
}

class GamePlayDataTest : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        // The manager is reached through Instance(), so records of an earlier test would otherwise
        // still be found here.
        _records.Reset();
    }
    void TearDown() override
    {
        _records.Reset();
        MatchFixture::TearDown();
    }
    GamePlayDataManager& _records = GamePlayDataManager::Instance();
};

TEST_F(GamePlayDataTest, AScriptedMatchLeavesTheWinnersRoundAndGameRecordsAndEveryonesMatchCount)
{
    // Host, two clients and one bot make four players, which is why the ranks below run from 1 to
    // 4.
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    const PlayerRef winner = _clients[0]->LocalPlayer();
    LoadAndStart();
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    PlayRound(winner);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult, 60 * 20), 0);

    const GamePlayData* won = _records.Get(winner);
    ASSERT_NE(won, nullptr);
    const std::vector<std::pair<MissionPropertyType, std::int32_t>> hero{{MissionPropertyType::Hero, 1}};
    const std::vector<MissionRecord>* rounds = won->Find(MissionType::RoundWin);
    ASSERT_NE(rounds, nullptr);
    // Each won round appends a time and then a count, so two rounds give indices 0 and 1 for the
    // first and 2 and 3 for the second.
    ASSERT_EQ(rounds->size(), 4u) << "a time and a count per round";
    EXPECT_EQ((*rounds)[0].MeasureType, MissionMeasureType::Time);
    EXPECT_GE((*rounds)[0].MeasureValue, 0.0f);
    EXPECT_EQ((*rounds)[0].Properties, hero);
    EXPECT_TRUE(Same((*rounds)[1], Record(MissionMeasureType::Count, 1, hero)));
    EXPECT_TRUE(Same((*rounds)[3], Record(MissionMeasureType::Count, 1, hero)));
    const std::vector<MissionRecord>* games = won->Find(MissionType::GameWin);
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(games->size(), 2u);
    EXPECT_EQ((*games)[0].MeasureType, MissionMeasureType::Time);
    EXPECT_GE((*games)[0].MeasureValue, (*rounds)[2].MeasureValue) << "the match's clock runs from round one";
    EXPECT_TRUE(Same((*games)[1], Record(MissionMeasureType::Count, 1, hero)));

    // A set drops duplicates, so if two of the four players shared a rank, a value would be
    // missing in the comparison after the loop.
    std::set<std::int32_t> ranks;
    for (IPlayer* player : PlayerManager::TotalPlayers())
    {
        const GamePlayData* data = _records.Get(player->PlayerRef());
        ASSERT_NE(data, nullptr) << player->PlayerRef().ToString();
        const std::vector<MissionRecord>* matches = data->Find(MissionType::MatchCount);
        ASSERT_NE(matches, nullptr);
        ASSERT_EQ(matches->size(), 1u);
        // The third property is read by position for the rank, so the size is asserted before any
        // index is used.
        ASSERT_EQ((*matches)[0].Properties.size(), 3u);
        EXPECT_EQ((*matches)[0].Properties[0].first, MissionPropertyType::MatchType);
        EXPECT_EQ((*matches)[0].Properties[1], (std::pair{MissionPropertyType::Hero, 1}));
        ranks.insert((*matches)[0].Properties[2].second);
        for (MissionType damage : {MissionType::TotalDamageDealt, MissionType::TotalDamageTaken})
        {
            ASSERT_NE(data->Find(damage), nullptr);
            EXPECT_TRUE(Same(data->Find(damage)->front(), Record(MissionMeasureType::Damage, 0)));
        }
    }
    EXPECT_EQ(ranks, (std::set<std::int32_t>{1, 2, 3, 4}));

    const commons::GamePlayData message = won->ToProto();
    const GamePlayData copy = GamePlayData::FromProto(&message);
    // Equal type counts plus a lookup of every original type rule out both a lost and an added
    // type in the copy.
    ASSERT_EQ(copy.Records.size(), won->Records.size());
    for (const auto& [type, list] : won->Records)
    {
        ASSERT_NE(copy.Find(type), nullptr);
        ASSERT_EQ(copy.Find(type)->size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            EXPECT_TRUE(Same((*copy.Find(type))[i], list[i])) << static_cast<int>(type) << " #" << i;
        }
    }
}

TEST_F(GamePlayDataTest, WritesAreTheStateAuthoritysOnly)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    EXPECT_TRUE(_records.CheckValid());
    Game(*_clients[0]).Spawned(); // the process's match manager is now a client's copy
    EXPECT_FALSE(_records.CheckValid());
    _records.UpdateGamePlayData(_clients[0]->LocalPlayer(), MissionType::ItemHit,
                                Record(MissionMeasureType::Count, 1));
    _records.Recording(PlayerRef::None(), MissionType::RoundWin, MissionMeasureType::Time, 3);
    // Starting from 7 shows that a refused stop still writes 0 to the output.
    float elapsed = 7;
    EXPECT_FALSE(_records.StopRecording(PlayerRef::None(), MissionType::RoundWin, MissionMeasureType::Time, 9,
                                        elapsed));
    EXPECT_EQ(elapsed, 0.0f);
    // Still null, so the refused update did not even create an entry for the player.
    EXPECT_EQ(_records.Get(_clients[0]->LocalPlayer()), nullptr);
}

TEST_F(GamePlayDataTest, AMeasurementKeepsItsLatestStartAndStopsOnce)
{
    StartMatch(GameMode::Host, 0, 0, Data::ModeType::Main);
    const PlayerRef none = PlayerRef::None();
    float elapsed = -1;
    EXPECT_FALSE(_records.StopRecording(none, MissionType::KeepRank, MissionMeasureType::Time, 5, elapsed));
    EXPECT_EQ(elapsed, 0.0f);
    _records.Recording(none, MissionType::KeepRank, MissionMeasureType::Time, 2);
    // The later start replaces the earlier one: stopping at 10 gives 10 - 4 = 6, not 8.
    _records.Recording(none, MissionType::KeepRank, MissionMeasureType::Time, 4);
    EXPECT_TRUE(_records.StopRecording(none, MissionType::KeepRank, MissionMeasureType::Time, 10, elapsed));
    EXPECT_EQ(elapsed, 6.0f);
    // The stop above used up the start but not the entry, so this one succeeds with 0 instead of
    // 12 - 4 = 8.
    EXPECT_TRUE(_records.StopRecording(none, MissionType::KeepRank, MissionMeasureType::Time, 12, elapsed))
        << "the mission's entry stays";
    EXPECT_EQ(elapsed, 0.0f);
    EXPECT_EQ(_records.Get(_server->LocalPlayer()), nullptr);
}

TEST(GamePlayDataMessageTest, UnevenListsPairUpToTheShorterAndARepeatedPropertyKeepsItsFirstValue)
{
    Platform::Engine engine;
    commons::GamePlayData message;
    // Two keys but one value list: ItemHit gets the list and GroggyEnemy is dropped.
    message.add_keys(commons::Mission_Type_ItemHit);
    message.add_keys(commons::Mission_Type_GroggyEnemy);
    commons::MissionRecord* record = message.add_values()->add_records();
    record->set_measuretype(commons::Mission_Measure_Type_Count);
    record->set_measurevalue(2);
    record->add_propertykeys(commons::Mission_Property_Type_Item);
    record->add_propertyvalues(11);
    record->add_propertykeys(commons::Mission_Property_Type_Item);
    record->add_propertyvalues(12);
    // Three property keys meet two values, so Hero has no partner, and the second Item value 12
    // loses to 11.
    record->add_propertykeys(commons::Mission_Property_Type_Hero);
    const GamePlayData data = GamePlayData::FromProto(&message);
    ASSERT_EQ(data.Records.size(), 1u) << "the second type has no list";
    const std::vector<MissionRecord>& hits = *data.Find(MissionType::ItemHit);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(Same(hits[0], Record(MissionMeasureType::Count, 2, {{MissionPropertyType::Item, 11}})));
    // With three lists for two keys, GroggyEnemy now gets an empty list and the third list has no
    // key.
    message.add_values();
    message.add_values();
    EXPECT_EQ(GamePlayData::FromProto(&message).Records.size(), 2u) << "extra lists are ignored";
    EXPECT_TRUE(GamePlayData::FromProto(nullptr).Records.empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
