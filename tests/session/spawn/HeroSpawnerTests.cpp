/*
 * Drives a hero spawner on a real host and client that share one process over the loopback. The
 * fixture builds both peers, finds the spawner's copy on each, and gives the host's player a
 * registry record and a spawn point. The tests queue requests directly or through the spawn event,
 * step frames, and then compare the spawned objects, queue length, callbacks, template loads and
 * log. Templates load on worker threads, so tests that expect a runner poll for it, while tests
 * that expect none step a fixed number of frames and then check.
 */
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include "session/spawn/VTHeroSpawner.h"
#include "tests/session/spawn/SpawnTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// Each address is also the template name of the objects made from it, which is how ObjectsOf finds
// them.
constexpr const char* kVuva01 = "Runner/Vuva_01";
constexpr const char* kVuva02 = "Runner/Vuva_02";
constexpr const char* kRuzavi01 = "Runner/Ruzavi_01";

// A host with a client, the content set's data, templates of three skins and a hero spawner; player 0 is
// the host's and has a spawn point of the level.
class HeroSpawnerTest : public SpawnPeers
{
protected:
    void SetUp() override
    {
        // The base must run first: it creates the engine and installs the scene and level fakes
        // that the rest relies on.
        SpawnPeers::SetUp();
        LoadContentSetData();
        for (const char* address : {kVuva01, kVuva02, kRuzavi01})
        {
            RegisterRunnerBuilder(address);
        }
        StartContent({kVuva01, kVuva02, kRuzavi01});
        // The host starts before the client so that there is a session to join. Only the host gets
        // a pool, so _pools[0] is the host's.
        host = &StartRunner(GameMode::Host, true);
        client = &StartRunner(GameMode::Client, false);
        spawner = &SpawnSpawner(*host);
        // The client's copy arrives by replication some frames after the host's spawn. A failed
        // assertion here ends SetUp, and the test body is then not run.
        ASSERT_GE(StepUntil([&] { return On<VTHeroSpawner>(*client) != nullptr; }), 0);
        clientSpawner = On<VTHeroSpawner>(*client);

        hostPlayer = host->LocalPlayer();
        registryPlayer = std::make_unique<FakePlayer>(hostPlayer, "host");
        registryPlayer->lastRank = 3;
        // Starting the host opened the authority scope, so this record joins the host's registry,
        // not the client's. The manager gets a raw pointer; the fixture keeps ownership.
        PlayerManager::AddPlayer(registryPlayer.get());
        Platform::GameObject& point = Platform::GameObject::Create("SpawnPoint");
        point.Transform().SetPosition({4, 2, 0});
        _level.points[hostPlayer.PlayerId()] = &point.Transform();
    }

    // Returns the first T among the runner's spawned objects, or null. It suits types with one
    // instance per peer, such as the spawner.
    template <class T> static T* On(NetworkRunner& runner)
    {
        for (NetworkObject* object : runner.SpawnedObjects())
        {
            if (T* component = object->GetComponent<T>())
            {
                return component;
            }
        }
        return nullptr;
    }

    // The count must match exactly on both peers, so polling for 1 does not succeed if two runners
    // appear in the same frame.
    bool SpawnedOnBoth(const char* address, std::size_t count)
    {
        return ObjectsOf(*host, address).size() == count && ObjectsOf(*client, address).size() == count;
    }

    NetworkRunner* host = nullptr;
    NetworkRunner* client = nullptr;
    VTHeroSpawner* spawner = nullptr;
    VTHeroSpawner* clientSpawner = nullptr;
    PlayerRef hostPlayer;
    std::unique_ptr<FakePlayer> registryPlayer;
};

TEST_F(HeroSpawnerTest, TheSkinsAddressFallsBackToTheHerosFirstSkin)
{
    struct Case
    {
        std::int32_t hero, skin;
        const char* address;
    };
    // Skin 102 is hero 1's own and is kept. Skin 201 is not, so hero 1 falls back to Vuva_01;
    // skins 999 and 0 send hero 2 to Ruzavi_01. Hero 999 has no first skin to fall back to and
    // yields an empty path.
    for (const Case& c : {Case{1, 101, kVuva01}, Case{1, 102, kVuva02}, Case{1, 201, kVuva01},
                          Case{2, 999, kRuzavi01}, Case{2, 0, kRuzavi01}, Case{999, 101, ""}})
    {
        SCOPED_TRACE(std::to_string(c.hero) + "/" + std::to_string(c.skin));
        EXPECT_EQ(VTHeroSpawner::GetHeroAssetPath(c.hero, c.skin), c.address);
    }
}

TEST_F(HeroSpawnerTest, ARequestWaitsForAGameSceneAndSpawnsAtThePlayersSpawnPointForItsLastRank)
{
    // LOBBY is not among the scenes FakeSceneManager counts as game scenes; IN_GAME, set below,
    // is.
    _scenes.scene = SceneType::LOBBY;
    int called = 0;
    spawner->SpawnHero(1, 101, hostPlayer, nullptr, [&](NetworkObject&) { ++called; });
    Step(30);
    EXPECT_EQ(RunnerCount(*host), 0u) << "nothing is spawned outside a game scene";
    EXPECT_EQ(spawner->QueuedCount(), 1u) << "the request stays queued";

    _scenes.scene = SceneType::IN_GAME;
    ASSERT_GE(StepUntil([&] { return SpawnedOnBoth(kVuva01, 1); }), 0);
    EXPECT_EQ(spawner->QueuedCount(), 0u);
    EXPECT_EQ(called, 1);
    NetworkObject& runner = *ObjectsOf(*host, kVuva01).front();
    EXPECT_EQ(runner.InputAuthority(), hostPlayer);
    EXPECT_EQ(runner.transform().Position(), Platform::Vector3(4, 2, 0));
    ASSERT_FALSE(_level.asked.empty());
    // The rank 3 comes from the lastRank of the record added in SetUp.
    EXPECT_EQ(_level.asked.back(), std::make_pair(hostPlayer.PlayerId(), std::uint8_t{3}))
        << "the spawn point is chosen by the player's rank in the previous round";
    EXPECT_TRUE(Logged(Platform::LogType::Log, "Player " + hostPlayer.ToString() + " spawns "));
}

TEST_F(HeroSpawnerTest, AGivenSpawnPointWinsAndAForeignSkinSpawnsTheHerosFirstSkin)
{
    Platform::GameObject& given = Platform::GameObject::Create("Given");
    given.Transform().SetPosition({-7, 1, 0});
    // Skin 101 is not hero 2's, so Ruzavi_01 is expected, at the given point and not at the
    // level's (4, 2, 0).
    spawner->SpawnHero(2, 101, hostPlayer, &given.Transform());
    ASSERT_GE(StepUntil([&] { return SpawnedOnBoth(kRuzavi01, 1); }), 0);
    EXPECT_EQ(ObjectsOf(*host, kRuzavi01).front()->transform().Position(), Platform::Vector3(-7, 1, 0));
    EXPECT_TRUE(_level.asked.empty()) << "the level is not asked when a point is given";
}

TEST_F(HeroSpawnerTest, NothingIsSpawnedWithoutASpawnPointOrForAnUnknownHero)
{
    // A baseline, so that the later comparison counts only loads caused by this test's requests.
    const int loads = _loads[kVuva01];
    int called = 0;
    const PlayerRef stranger = PlayerRef::FromPlayerId(5); // not in the registry
    spawner->SpawnHero(1, 101, stranger, nullptr, [&](NetworkObject&) { ++called; });
    _level.points.clear();
    spawner->SpawnHero(1, 101, hostPlayer, nullptr, [&](NetworkObject&) { ++called; });
    Platform::GameObject& given = Platform::GameObject::Create("Given");
    // A given point does not rescue this request: hero 999 has no asset path.
    spawner->SpawnHero(999, 101, hostPlayer, &given.Transform(), [&](NetworkObject&) { ++called; });
    ILevelSpawnPoints::SetInstance(nullptr);
    spawner->SpawnHero(1, 101, hostPlayer, nullptr, [&](NetworkObject&) { ++called; });
    Step(60);
    EXPECT_EQ(spawner->QueuedCount(), 0u) << "the requests were taken";
    EXPECT_EQ(RunnerCount(*host), 0u);
    EXPECT_EQ(called, 0) << "a dropped request never calls back";
    EXPECT_EQ(_loads[kVuva01], loads) << "no template is loaded for a dropped request";
    EXPECT_EQ(_pools[0]->Get(kVuva01), nullptr);
}

TEST_F(HeroSpawnerTest, TheFirstRunnerOfASkinWaitsForItsTemplateAndLaterOnesSpawnInTheirTick)
{
    NetworkObjectPool& pool = *_pools[0];
    ASSERT_EQ(pool.Get(kVuva02), nullptr);
    const int loads = _loads[kVuva02];
    spawner->SpawnHero(1, 102, hostPlayer, nullptr);
    // Only the host is polled, because the pool and the load count checked next are on its side.
    ASSERT_GE(StepUntil([&] { return ObjectsOf(*host, kVuva02).size() == 1; }), 0);
    EXPECT_GT(_loads[kVuva02], loads) << "the first request loaded the template";
    Platform::GameObject* loaded = pool.Get(kVuva02);
    ASSERT_NE(loaded, nullptr) << "the template is pooled by its address";

    int called = 0;
    spawner->SpawnHero(1, 102, hostPlayer, nullptr, [&](NetworkObject&) { ++called; });
    // Both requests are queued before any frame is stepped, so one tick has to serve them
    // together.
    spawner->SpawnHero(1, 102, PlayerRef::FromPlayerId(0), nullptr, [&](NetworkObject&) { ++called; });
    const auto tick = host->Tick();
    // Waits for the tick to change, not for the runners to appear. Polling for the runners would
    // also pass if they came several ticks late.
    ASSERT_GE(StepUntil([&] { return host->Tick() != tick; }), 0);
    EXPECT_EQ(ObjectsOf(*host, kVuva02).size(), 3u) << "a pooled template spawns in the request's tick";
    EXPECT_EQ(called, 2);
    EXPECT_EQ(pool.Get(kVuva02), loaded) << "later runners spawn from the pooled template";
    // The client receives the new runners later than the host spawns them, so it needs its own
    // wait.
    ASSERT_GE(StepUntil([&] { return SpawnedOnBoth(kVuva02, 3); }), 0);
}

TEST_F(HeroSpawnerTest, AClientNeitherQueuesNorSpawnsAndAnEventIsSpawnedOnceByTheHost)
{
    ASSERT_NE(clientSpawner, nullptr);
    clientSpawner->SpawnHero(1, 101, client->LocalPlayer(), nullptr);
    EXPECT_EQ(clientSpawner->QueuedCount(), 0u);
    Step(30);
    EXPECT_EQ(RunnerCount(*host), 0u);

    // Both spawners of this process hear the event; only the host's takes it.
    VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::Spawn, 1, 101, hostPlayer, nullptr);
    // Read before any frame is stepped, so a request queued by mistake could not have been taken
    // out already.
    EXPECT_EQ(clientSpawner->QueuedCount(), 0u);
    ASSERT_GE(StepUntil([&] { return SpawnedOnBoth(kVuva01, 1); }), 0);

    Platform::GameObject& given = Platform::GameObject::Create("Given");
    given.Transform().SetPosition({0, 9, 0});
    VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::SpawnAtPosition, 2, 201, hostPlayer, &given.Transform());
    ASSERT_GE(StepUntil([&] { return SpawnedOnBoth(kRuzavi01, 1); }), 0);
    EXPECT_EQ(ObjectsOf(*client, kRuzavi01).front()->transform().Position().y, 9.0f);
    // Leaves time for a duplicate to show up. The expected 2 is one Vuva_01 and one Ruzavi_01;
    // RunnerCount leaves out the spawner itself.
    Step(30);
    EXPECT_EQ(RunnerCount(*host), 2u) << "each event spawned one runner";
}

TEST_F(HeroSpawnerTest, ADespawnedSpawnerDropsItsQueueWithoutCallingBack)
{
    int called = 0;
    // Outside a game scene requests stay queued, which keeps both in place until the despawn.
    _scenes.scene = SceneType::LOBBY;
    spawner->SpawnHero(1, 101, hostPlayer, nullptr, [&](NetworkObject&) { ++called; });
    Step(10);
    spawner->SpawnHero(1, 102, hostPlayer, nullptr, [&](NetworkObject&) { ++called; });
    ASSERT_EQ(spawner->QueuedCount(), 2u);
    host->Despawn(*spawner->Object());
    // Without a game scene the requests would wait anyway, and the checks below would prove
    // nothing about the despawn. The 120 frames are two seconds at 60 frames per second.
    _scenes.scene = SceneType::IN_GAME;
    Step(120);
    EXPECT_EQ(RunnerCount(*host), 0u);
    EXPECT_EQ(called, 0);
}

// A hero whose skins are all gone from the data: the request is dropped with an error.
class HeroWithoutSkinTest : public HeroSpawnerTest
{
protected:
    void SetUp() override
    {
        // The base loads the full data and starts the peers; the second load then puts the edited
        // document into the data manager.
        HeroSpawnerTest::SetUp();
        LoadContentSetData(
            [](nlohmann::json& document)
            {
                auto& skins = document["CharacterSkinData"];
                for (auto it = skins.begin(); it != skins.end(); ++it)
                {
                    if ((*it)["Key"] == 1)
                    {
                        // Erasing invalidates the iterator, so the loop has to stop here. Only the
                        // first entry with key 1 is removed.
                        skins.erase(it);
                        break;
                    }
                }
            });
    }
};

TEST_F(HeroWithoutSkinTest, TheRequestIsDroppedWithAnError)
{
    // Hero 1 itself must still exist, so that the empty path comes from the missing skins and not
    // from an unknown hero.
    ASSERT_NE(Data::DataManager::Instance().GetHero(1), nullptr);
    EXPECT_EQ(VTHeroSpawner::GetHeroAssetPath(1, 101), "");
    int called = 0;
    spawner->SpawnHero(1, 101, hostPlayer, nullptr, [&](NetworkObject&) { ++called; });
    Step(30);
    EXPECT_EQ(RunnerCount(*host), 0u);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(Logged(Platform::LogType::Error, "Hero 1 has no skin"));
}

} // namespace
} // namespace Vantrel::Engine::Testing
