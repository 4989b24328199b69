// The thrown carrier on a host, two clients and a bot with the shipped runners, its objects from the
// session's pool: thrown at a wall it stops there and drops to the ground below, where the host spawns its
// end effect (the bomb fish of the content set) once; thrown over a gap it ends by its lifetime and leaves
// nothing. Every peer's copy follows the host's flight. A pooled carrier thrown twice does the same both
// times.

#include "tests/items/kinds/GroundBlocks.h"
#include "tests/items/kinds/ItemKindPool.h"

#include "items/kinds/BombFish.h"
#include "items/kinds/ItemThrowingEffect.h"
#include "skills/heroes/SkillLevelValues.h"

#include <algorithm>
#include <map>
#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::BombFish;
using Item::ItemThrowingEffect;

constexpr std::int32_t kBombFishItem = 20004;
constexpr int kCarrierRow = 20041;
constexpr int kFishRow = 20042;
// The floor's top and the wall's face towards the throw, far from the match's level.
constexpr float kFloorTop = 0.5f;
const Platform::Vector3 kThrowFrom(4990.0f, 2.0f, 0.0f);
constexpr float kWallFace = 4994.5f;

class ThrownCarrier : public ItemKindPool
{
protected:
    void SetUp() override
    {
        ItemKindPool::SetUp();
        GroundBlock({5000.0f, 0.0f, 0.0f}, {40.0f, 1.0f, 40.0f});
        GroundBlock({kWallFace + 0.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 10.0f});
    }
    void StartPooled()
    {
        Start();
        PoolEffects({"Effect/ItemThrowingEffect", "Effect/BombFish"});
    }
    const Data::EffectData& Row(int id) const
    {
        return **Data::DataManager::Instance().EffectData().Find(id);
    }

    std::vector<BombFish*> FishOnHost() const
    {
        std::vector<BombFish*> found;
        for (BombFish* fish : Platform::Object::FindObjectsOfType<BombFish>())
        {
            if (fish->Runner() == _server && fish->HasState())
            {
                found.push_back(fish);
            }
        }
        return found;
    }

    // Steps until the host's carrier is gone, keeping the farthest x each peer's copy reached and where the
    // host's copy was last.
    struct Flight
    {
        std::map<const NetworkRunner*, float> farthest;
        Platform::Vector3 last;
        const ItemThrowingEffect* onHost = nullptr;
    };
    Flight Follow(Platform::Net::NetworkId carrier)
    {
        Flight flight;
        flight.onHost = On<ItemThrowingEffect>(*_server, carrier);
        EXPECT_NE(flight.onHost, nullptr);
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* peer : Peers())
                          {
                              if (const auto* copy = On<ItemThrowingEffect>(*peer, carrier))
                              {
                                  float& far = flight.farthest.try_emplace(peer, -1e9f).first->second;
                                  far = std::max(far, copy->transform().Position().x);
                              }
                          }
                          const auto* onHost = On<ItemThrowingEffect>(*_server, carrier);
                          if (onHost == nullptr)
                          {
                              return true;
                          }
                          flight.last = onHost->transform().Position();
                          return false;
                      },
                      60 * 6),
                  0);
        return flight;
    }
};

TEST_F(ThrownCarrier, ItsLevelPullsItDownOnAnArcOfItsRowsSpeed)
{
    StartPooled();
    // High over no ground: nothing stops it while the test watches.
    const Platform::Net::NetworkId carrier =
        SpawnAt(kBombFishItem, FirstClient(), Platform::Vector3(7000.0f, 100.0f, 0.0f), 1, kCarrierRow);
    ASSERT_GE(StepUntil([&] { return OnEveryPeer<ItemThrowingEffect>(carrier); }), 0);
    const ItemThrowingEffect& onHost = *On<ItemThrowingEffect>(*_server, carrier);
    const float gravity = SkillLevelValues::Float(onHost.SkillLevelData(), "gravity");
    EXPECT_LT(gravity, 0.0f) << "the content set's pull is downwards";
    EXPECT_FLOAT_EQ(onHost.Downforce(), gravity);
    const Data::EffectData& row = Row(kCarrierRow);
    EXPECT_FLOAT_EQ(onHost.NetworkData.Get().InitialSpeed.x, row.MoveDirection.x * row.MoveSpeed)
        << "thrown along its row's direction at its row's speed";
    const Platform::Vector3 before = onHost.NetworkData.Get().InitialSpeed;
    const std::int32_t from = _server->Tick().Raw;
    Step(6);
    const std::int32_t ticks = _server->Tick().Raw - from;
    ASSERT_GT(ticks, 0);
    const Platform::Vector3 after = onHost.NetworkData.Get().InitialSpeed;
    EXPECT_NEAR(after.y - before.y, gravity * static_cast<float>(ticks), 1e-3f) << "once per tick";
    EXPECT_FLOAT_EQ(after.x, before.x);
}

struct ThrowCase
{
    const char* name;
    Platform::Vector3 from;
    bool endsInItsEndEffect;
};

TEST_F(ThrownCarrier, AtAWallItDropsToTheGroundBelowAndTurnsIntoItsEndEffectOverAGapIntoNothing)
{
    // The same pooled carrier is thrown at the wall twice: the second throw also stops at the wall.
    const ThrowCase cases[] = {{"at a wall", kThrowFrom, true},
                               {"at the wall again, the carrier back from the pool", kThrowFrom, true},
                               {"over a gap longer than its lifetime", {7000.0f, 50.0f, 7000.0f}, false}};
    StartPooled();
    const float halfBox = Row(kCarrierRow).Size.x * 0.5f;
    const float halfFish = Row(kFishRow).Scale.y * 0.5f;
    // Every peer's copies of the first throw.
    std::set<const ItemThrowingEffect*> firstCopies;
    const ItemThrowingEffect* second = nullptr;
    for (const ThrowCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Net::NetworkId carrier =
            SpawnAt(kBombFishItem, FirstClient(), c.from, 1, kCarrierRow);
        for (NetworkRunner* peer : Peers())
        {
            if (firstCopies.empty() || peer == _server)
            {
                ASSERT_GE(StepUntil([&] { return On<ItemThrowingEffect>(*peer, carrier) != nullptr; }), 0);
            }
        }
        if (firstCopies.empty())
        {
            for (NetworkRunner* peer : Peers())
            {
                firstCopies.insert(On<ItemThrowingEffect>(*peer, carrier));
            }
        }
        else if (second == nullptr)
        {
            second = On<ItemThrowingEffect>(*_server, carrier);
        }
        const Flight flight = Follow(carrier);
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(carrier); }), 0);
        const std::vector<BombFish*> fish = FishOnHost();
        if (!c.endsInItsEndEffect)
        {
            EXPECT_TRUE(fish.empty()) << "a carrier that ends in the air leaves no end effect";
            EXPECT_LT(flight.last.y, c.from.y - 10.0f) << "it fell all its life";
            continue;
        }
        ASSERT_EQ(flight.farthest.size(), Peers().size()) << "every peer flew it";
        for (const auto& [peer, far] : flight.farthest)
        {
            EXPECT_LE(far, kWallFace - halfBox + 1e-3f) << "no copy went into the wall";
        }
        EXPECT_GT(flight.farthest.at(_server), kWallFace - halfBox - 1.0f) << "it reached the wall";
        ASSERT_EQ(fish.size(), 1u) << "one end effect, on the host";
        const BombFish& end = *fish.front();
        EXPECT_EQ(end.NetworkData.Get().EffectDataId, kFishRow);
        EXPECT_EQ(end.Object()->InputAuthority(), FirstClient()) << "with the carrier's input authority";
        EXPECT_EQ(end.ItemId(), kBombFishItem);
        EXPECT_LT(std::abs(end.LandingPosition().x - flight.last.x), 0.5f) << "where the carrier rested";
        EXPECT_NEAR(end.LandingPosition().y, kFloorTop + halfFish, 1e-3f) << "on the floor below the wall";
        const Platform::Net::NetworkId endId = end.Object()->Id();
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<BombFish>(endId); }), 0);
        _server->Despawn(*On<NetworkObject>(*_server, endId));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(endId); }), 0);
    }
    EXPECT_TRUE(firstCopies.contains(second))
        << "the second throw took a carrier of the first back from the pool";
}

} // namespace
} // namespace Vantrel::Engine::Testing
