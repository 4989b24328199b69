// The item effects' guarded reads of their level data: a list of buff type names keeps the names that are
// buff types and logs the others as data errors; a client that lacks an effect's row does none of that
// effect's work while the host runs and ends it, and the match goes on.

#include "tests/items/kinds/ItemKindSpawns.h"
#include "tests/items/kinds/ItemLevelRecords.h"

#include "data/tables/BuffType.h"
#include "items/kinds/FireBallThrowingEffect.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr std::int32_t kFireBallItem = 20003;
constexpr int kAddedRow = 29103;

using ItemLevelData = ItemKindSpawns;

struct BuffTypeCase
{
    const char* text;
    std::vector<Data::BuffType> types;
    const char* unknown; // the name logged as no buff type, or null
};

TEST_F(ItemLevelData, ABuffTypeListKeepsTheBuffTypesAndLogsEveryOtherName)
{
    using Data::BuffType;
    const std::vector<BuffTypeCase> cases = {
        {"Stun,KnockBack,Airborne,Stumble",
         {BuffType::Stun, BuffType::KnockBack, BuffType::Airborne, BuffType::Stumble},
         nullptr},
        {" Stun , ,Slow,", {BuffType::Stun, BuffType::Slow}, nullptr},
        {"Stun,Sleepy,Slow", {BuffType::Stun, BuffType::Slow}, "\"Sleepy\""},
        {"Frozen", {}, "\"Frozen\""},
        {"", {}, nullptr},
    };
    std::vector<nlohmann::json> levels;
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        levels.push_back({{"level", 11 + static_cast<int>(i)}, {"cancellation_buff_type", cases[i].text}});
    }
    AddItemLevels(kFireBallItem, levels);
    Start();
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const BuffTypeCase& c = cases[i];
        SCOPED_TRACE(c.text);
        const Platform::Net::NetworkId ball =
            SpawnAt(kFireBallItem, FirstClient(),
                    Platform::Vector3(40.0f * static_cast<float>(i), 90.0f, 0.0f), 11 + static_cast<int>(i));
        const FireBallThrowingEffect& effect = *On<FireBallThrowingEffect>(*_server, ball);
        EXPECT_EQ(effect.LevelBuffTypes("cancellation_buff_type"), c.types);
        if (c.unknown != nullptr)
        {
            EXPECT_TRUE(Logged(c.unknown)) << "a data error names it";
        }
        EXPECT_FALSE(Logged("\"\"")) << "empty entries are dropped, not reported";
        _server->Despawn(*On<NetworkObject>(*_server, ball));
    }
    EXPECT_FALSE(Logged("\"Stun\"") || Logged("\"Slow\""));
}

TEST_F(ItemLevelData, AClientWithoutTheEffectRowLeavesTheEffectAloneWhileTheHostEndsIt)
{
    AddEffectRow(kFireBallItem, kAddedRow, [](Data::EffectData& row) { row.LifeTime = 1.0f; });
    Start();
    const Platform::Vector3 from(0.0f, 90.0f, 0.0f);
    const Platform::Net::NetworkId ball = SpawnAt(kFireBallItem, FirstClient(), from, 1, kAddedRow);
    // The row is gone from the tables before any client meets the ball; the host keeps the one it took.
    Data::DataManager::Instance().ConvertToData(
        *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<FireBallThrowingEffect>(ball); }), 0);
    std::vector<Platform::Vector3> seen;
    for (NetworkRunner* client : _clients)
    {
        seen.push_back(On<FireBallThrowingEffect>(*client, ball)->transform().Position());
    }
    const Platform::Vector3 hostFrom = On<FireBallThrowingEffect>(*_server, ball)->transform().Position();
    Step(20);
    EXPECT_GT((On<FireBallThrowingEffect>(*_server, ball)->transform().Position() - hostFrom).Magnitude(),
              1.0f)
        << "the host flies it";
    for (std::size_t i = 0; i < _clients.size(); ++i)
    {
        const FireBallThrowingEffect& copy = *On<FireBallThrowingEffect>(*_clients[i], ball);
        EXPECT_EQ(copy.EffectRow(), nullptr);
        EXPECT_FALSE(copy.HasLevelData());
        EXPECT_LT((copy.transform().Position() - seen[i]).Magnitude(), 1e-3f)
            << "a client without its row leaves it where it appeared";
    }
    EXPECT_TRUE(Logged("data error: no effect row 29103 (skill 20003, level 1)"));
    ASSERT_GE(StepUntil([&] { return GoneEverywhere(ball); }, 60 * 3), 0) << "the host ends it everywhere";
    // The clients go on following the match.
    for (NetworkRunner* client : _clients)
    {
        for (IAgent* agent : AgentManager::AllAgents())
        {
            EXPECT_NE(On<VTNetworkObjectController>(*client, agent->NetworkId()), nullptr);
        }
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
