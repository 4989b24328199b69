// Every kind of the first level objects on the match: a level file built on every peer by the level builder,
// the real phase machine, the shipped runners on Bullet steered by the clients' scripted input records, over
// a link of 50 ms delay and 5 % loss, with a host and two clients and with a dedicated server and three.

#include "levelobjects/belt/ConveyorBelt.h"
#include "levelobjects/box/BoxObstacle.h"
#include "levelobjects/pickups/ItemBox.h"
#include "levelobjects/pickups/ItemBoxEvent.h"
#include "levelobjects/pickups/LifeOrb.h"
#include "levelobjects/pickups/ManaOrb.h"
#include "levelobjects/spring/JumpSpring.h"
#include "levelobjects/spring/MovingPlatform.h"
#include "tests/levelobjects/match/ObjectsMatchFixture.h"
#include "tests/levelobjects/support/EventRecorder.h"

#include <functional>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::BoxObstacle;
using LevelObjects::ItemBoxBase;
using LevelObjects::ItemBoxState;

struct Setup
{
    const char* name;
    GameMode authority;
    int clients;
};

const Setup kSetups[] = {{"HostAndTwoClients", GameMode::Host, 2},
                         {"ServerAndThreeClients", GameMode::Server, 3}};

class ObjectsMatchTest : public ObjectsMatchFixture, public ::testing::WithParamInterface<Setup>
{
protected:
    void SetUp() override
    {
        ObjectsMatchFixture::SetUp();
        StartOnEveryKind(GetParam().authority, GetParam().clients);
    }

    // Puts the client's runner on the floor at x (or above it by `height`) and lets it settle there.
    void Stand(std::size_t client, float x, float height = 0.0f)
    {
        Script(client).Stop();
        MoveTo(ClientPlayer(client), Platform::Vector3(x, height, 0.0f));
        Step(2);
    }

    HeroMovementController& Movement(std::size_t client)
    {
        return *RunnerOf(ClientPlayer(client)).NetworkCC();
    }
    float X(std::size_t client) { return RunnerPosition(ClientPlayer(client)).x; }
    float Y(std::size_t client) { return RunnerPosition(ClientPlayer(client)).y; }

    // Every peer's copy of the pick-up or box at the cell is shown (or hidden).
    bool ShownOnEveryPeer(Grid cell, bool shown)
    {
        for (NetworkRunner* peer : Peers())
        {
            Platform::Transform* at = _builds.at(peer).Spawner->FindInteraction(cell);
            if (auto* box = at->gameObject().GetComponent<ItemBoxBase>();
                box != nullptr && box->IsShown() != shown)
            {
                return false;
            }
            if (auto* box = at->gameObject().GetComponent<BoxObstacle>();
                box != nullptr && box->IsShown() != shown)
            {
                return false;
            }
        }
        return true;
    }

    // The platform-like object at the cell carries the client's runner on every peer's copy.
    template <class T> bool RiderOnEveryPeer(Grid cell, std::size_t client, bool riding)
    {
        for (NetworkRunner* peer : Peers())
        {
            if (Built<T>(*peer, cell).IsRider(ClientPlayer(client)) != riding)
            {
                return false;
            }
        }
        return true;
    }

    // The client's own copy of its runner.
    VTHeroController& OwnCopy(std::size_t client)
    {
        NetworkRunner& peer = *_clients.at(client);
        for (NetworkObject* object : peer.SpawnedObjects())
        {
            auto* hero = object->GetComponent<VTHeroController>();
            if (hero != nullptr && hero->PlayerRef() == peer.LocalPlayer())
            {
                return *hero;
            }
        }
        throw std::runtime_error("the client has no runner of its own");
    }
};

TEST_P(ObjectsMatchTest, EveryPeersBuilderRegistersEveryKindWithThatPeersManagers)
{
    struct Row
    {
        const char* kind;
        std::function<bool(NetworkRunner&)> registered;
    };
    const Row rows[] = {
        {"item box and orbs",
         [&](NetworkRunner& peer)
         {
             return ItemBoxes(peer).Count() == 3u && ItemBoxes(peer).Find(kItemBox) != nullptr &&
                    ItemBoxes(peer).Find(kManaOrb) != nullptr && ItemBoxes(peer).Find(kLifeOrb) != nullptr &&
                    ItemBoxes(peer).Find(kItemBox)->Runner() == &peer;
         }},
        {"box obstacle", [&](NetworkRunner& peer)
         { return Boxes(peer).Count() == 1u && Boxes(peer).Find(kBoxObstacle) != nullptr; }},
        {"belt",
         [&](NetworkRunner& peer)
         {
             auto* belts = On<ConveyorBeltManager>(peer, _managersId);
             return belts->Count() == 1u && belts->At(0) == &Built<ConveyorBelt>(peer, kBelt);
         }},
        {"one-way platform",
         [&](NetworkRunner& peer)
         {
             return On<OneWayPlatformManager>(peer, _managersId)->At(kOneWay) ==
                    &Built<OneWayPlatform>(peer, kOneWay);
         }},
        {"rail", [&](NetworkRunner& peer)
         { return On<InteractionRailManager>(peer, _managersId)->GetAllRails().size() == 1u; }},
        {"rail-borne platform",
         [&](NetworkRunner& peer)
         {
             auto& platform = Built<MovingPlatform>(peer, kRailPlatform);
             return platform.RidesRail() && On<PlatformObjectManager>(peer, _managersId)->Count() >= 1u;
         }},
        {"spring and standing platform",
         [&](NetworkRunner& peer)
         {
             Built<JumpSpring>(peer, kSpring);
             return !Built<MovingPlatform>(peer, kStanding).RidesRail();
         }},
    };
    for (const Row& row : rows)
    {
        for (NetworkRunner* peer : Peers())
        {
            EXPECT_TRUE(row.registered(*peer))
                << row.kind << " on " << (peer == _server ? "the authority" : "a client");
        }
    }
    EXPECT_EQ(ItemBoxes(*_server).Find(kItemBox)->Runner(), _server);
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

INSTANTIATE_TEST_SUITE_P(Setups, ObjectsMatchTest, ::testing::ValuesIn(kSetups),
                         [](const ::testing::TestParamInfo<Setup>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
