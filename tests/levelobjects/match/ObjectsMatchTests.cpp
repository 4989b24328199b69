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
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsPeer.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/levelobjects/match/ObjectsMatchFixture.h"
#include "tests/levelobjects/support/EventRecorder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::BoxObstacle;
using LevelObjects::ItemBoxBase;
using LevelObjects::ItemBoxState;

// One way of running the match: the name ends up in the test's name, and the other two fields go
// to StartOnEveryKind. The tests address clients 0 and 1 by index, so a setup needs at least two
// clients.
struct Setup
{
    const char* name;
    GameMode authority;
    int clients;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Setup. Without it, a failing case would print the struct's raw bytes instead of its name.
void PrintTo(const Setup& setup, std::ostream* out)
{
    *out << setup.name;
}

const Setup kSetups[] = {{"HostAndTwoClients", GameMode::Host, 2},
                         {"ServerAndThreeClients", GameMode::Server, 3}};

// Starts each test from a running match whose pick-ups and boxes are already shown on every peer.
// A test can therefore take a later hide as an effect of its own play. The helpers ask either
// about one client's runner or about the copies on all peers at once.
class ObjectsMatchTest : public ObjectsMatchFixture, public ::testing::WithParamInterface<Setup>
{
protected:
    void SetUp() override
    {
        ObjectsMatchFixture::SetUp();
        StartOnEveryKind(GetParam().authority, GetParam().clients);
        // The race's start shows the pick-ups and boxes on every peer.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          // The showing reaches the clients over a lossy link, so it is waited for
                          // rather than expected at once. StepUntil reports a condition that never
                          // held as a negative number, hence the comparison with 0 here and in the
                          // tests.
                          return ShownOnEveryPeer(kItemBox, true) && ShownOnEveryPeer(kManaOrb, true) &&
                                 ShownOnEveryPeer(kLifeOrb, true) && ShownOnEveryPeer(kBoxObstacle, true);
                      }),
                  0);
    }

    // Puts the client's runner on the floor at x (or above it by `height`) and lets it settle there.
    void Stand(std::size_t client, float x, float height = 0.0f)
    {
        // The script goes first: a direction or jump press still held from earlier play would
        // drive the runner away from its new place.
        Script(client).Stop();
        MoveTo(ClientPlayer(client), Platform::Vector3(x, height, 0.0f));
        // Moving the runner leaves its speed alone, so a fall or launch from before would carry on
        // from the new place without this.
        Movement(client).Velocity = Platform::Vector3();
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
        // The cell must hold a built object, since the lookup result is used directly. An object
        // that is neither a pick-up nor a box obstacle fails no check, so the answer for such a
        // cell is true whichever value is asked for.
        for (NetworkRunner* peer : Peers())
        {
            Platform::Transform* at = _spawners.at(peer)->FindInteraction(cell);
            // Asking for the base type covers the item box and both orbs with one lookup.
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
        // One differing copy is enough for false. A false answer to "riding" therefore means that
        // at least one peer lacks the rider, not that no peer has it; to ask the latter, pass
        // false and look for true.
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
        // A client holds copies of other players' runners too, so the match is made on the player
        // reference against this peer's local player. Finding none throws, which lets callers use
        // the result as a reference and still fails the test.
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
    // Each row is a question put to one peer, so the same predicate serves both the wait and the
    // final check.
    struct Row
    {
        const char* kind;
        std::function<bool(NetworkRunner&)> registered;
    };
    const Row rows[] = {
        {"item box and orbs",
         [&](NetworkRunner& peer)
         {
             // The item box and the two orbs share one manager, hence three entries. The runner
             // comparison shows that the box is bound to this peer's session and not to another
             // peer's.
             return ItemBoxes(peer).Count() == 3u && ItemBoxes(peer).Find(kItemBox) != nullptr &&
                    ItemBoxes(peer).Find(kManaOrb) != nullptr && ItemBoxes(peer).Find(kLifeOrb) != nullptr &&
                    ItemBoxes(peer).Find(kItemBox)->Runner() == &peer;
         }},
        {"box obstacle", [&](NetworkRunner& peer)
         { return Boxes(peer).Count() == 1u && Boxes(peer).Find(kBoxObstacle) != nullptr; }},
        {"belt",
         [&](NetworkRunner& peer)
         {
             // Comparing addresses proves that the manager holds this peer's own copy; a belt
             // registered by another peer's builder would have the right count but the wrong
             // address.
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
             // The level has two moving platforms, and this row only needs the rail's one to be
             // registered, so the count is a lower bound.
             auto& platform = Built<MovingPlatform>(peer, kRailPlatform);
             return platform.RidesRail() && On<PlatformObjectManager>(peer, _managersId)->Count() >= 1u;
         }},
        {"spring and standing platform",
         [&](NetworkRunner& peer)
         {
             // Called for its check alone: Built throws when the cell has no spring, which fails
             // the test.
             Built<JumpSpring>(peer, kSpring);
             return !Built<MovingPlatform>(peer, kStanding).RidesRail();
         }},
    };
    // The rails start with a call of their own at the race's start, which a lost message delays past the
    // pick-ups' showing: every row gets a bounded time, then each is checked.
    StepUntil(
        [&]
        {
            // Kept in a local so that begin and end below come from the same vector.
            const std::vector<NetworkRunner*> peers = Peers();
            return std::all_of(std::begin(rows), std::end(rows),
                               [&](const Row& row)
                               {
                                   return std::all_of(peers.begin(), peers.end(),
                                                      [&](NetworkRunner* peer)
                                                      { return row.registered(*peer); });
                               });
        },
        120);
    // The outcome of the wait is not looked at. Asking each row again on each peer lets a failure
    // name the kind and the peer instead of reporting only that time ran out.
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

// Each peer's builder places its objects in that peer's part of the physics world: every collider of every
// kind's copy belongs to the peer that built it, so no peer's runner meets another peer's copy.
TEST_P(ObjectsMatchTest, EveryPeersObjectsStandInThatPeersPartOfThePhysicsWorld)
{
    // The rail itself is not in this list; only the platform it carries is.
    const Grid kinds[] = {kItemBox, kManaOrb, kLifeOrb,  kBoxObstacle, kBelt,
                          kOneWay,  kSpring,  kStanding, kRailPlatform};
    // All peers share this one world, and only the peer id on a collider tells their parts apart.
    const Platform::PhysicsWorld& world = *Platform::PhysicsWorld::Current();
    std::vector<std::uint32_t> seen;
    for (NetworkRunner* peer : Peers())
    {
        const std::uint32_t own = peer->Services().Get<Platform::PhysicsPeer>().Id();
        ASSERT_NE(own, 0u);
        // Ids seen so far must not contain this one: with 1 and 2 already seen, a third peer
        // answering 2 would count 1 and fail.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), own), 0) << "a part of the world of its own";
        seen.push_back(own);
        for (const Grid& cell : kinds)
        {
            Platform::Transform* at = _spawners.at(peer)->FindInteraction(cell);
            ASSERT_NE(at, nullptr);
            // Counts the colliders that were really compared. If all of a copy's colliders were
            // unregistered, the loop would skip them all and pass without having checked anything,
            // which the expectation after it rules out.
            int inTheWorld = 0;
            for (const Platform::Collider* collider :
                 at->gameObject().GetComponentsInChildren<Platform::Collider>())
            {
                if (!collider->IsRegistered())
                {
                    continue; // switched off for now: in no part of the world
                }
                ++inTheWorld;
                EXPECT_EQ(world.PeerOf(*collider), own)
                    << at->gameObject().Name() << "/" << collider->gameObject().Name() << " on "
                    << (peer == _server ? "the authority" : "a client");
            }
            EXPECT_GT(inTheWorld, 0) << at->gameObject().Name();
        }
    }
}

TEST_P(ObjectsMatchTest, APickUpsBodyRunsOncePerPeerAClientsTouchWaitsForTheAuthorityAndARoundResetReachesIt)
{
    // Created before the first touch so that an event wrongly raised by the client's touch would
    // be recorded too.
    EventRecorder<LevelObjects::ItemBoxEvent> events;
    // A touch on a client: its copy of the box meets its own copy of its runner.
    auto* own = OwnCopy(0).GetComponent<Platform::CharacterController>();
    ASSERT_NE(own, nullptr);
    // The handler is called directly on the client's copy, so the authority's copy sees no
    // contact. Running into the box would touch both and could not tell them apart.
    Built<ItemBoxBase>(*_clients[0], kItemBox).OnTriggerEnter(*own);
    // Half a second at 60 steps a second, ten times the link's delay of 50 ms, so a call set off
    // by the touch would have had time to show.
    Step(30);
    EXPECT_TRUE(events.events.empty());
    EXPECT_TRUE(ShownOnEveryPeer(kItemBox, true)) << "a client's touch changes nothing";
    EXPECT_EQ(Built<ItemBoxBase>(*_server, kItemBox).State, ItemBoxState::Idle);
    EXPECT_FALSE(RunnerOf(ClientPlayer(0)).FullItem());

    // The runner runs into it: the authority opens it and hands the item over; each peer's body hides its
    // copy once, the authority's first, the clients' when the call arrives.
    Stand(0, CenterOf(kItemBox).x - 3.0f);
    Script(0).Run(1.0f);
    // A hide is counted on the change from shown to hidden between two frames, so a copy that
    // stays hidden counts once and one that flickers counts more than once.
    std::map<NetworkRunner*, int> hides;
    std::map<NetworkRunner*, int> hiddenAt;
    std::map<NetworkRunner*, bool> shown;
    for (NetworkRunner* peer : Peers())
    {
        // Starts as true, which the check above has just confirmed. The map's default of false
        // would make a hide in the first frame go unnoticed.
        shown[peer] = true;
    }
    int firstHide = -1;
    // Waits up to 240 frames for the first hide, then goes on for 60 more so that the clients can
    // follow and a second hide would be caught. A first hide at frame 45 ends the loop at 105; one
    // at frame 200 is cut off by the limit of 240.
    for (int frame = 0; frame < 240 && (firstHide < 0 || frame < firstHide + 60); ++frame)
    {
        Step();
        for (NetworkRunner* peer : Peers())
        {
            const bool now = Built<ItemBoxBase>(*peer, kItemBox).IsShown();
            if (shown[peer] && !now)
            {
                ++hides[peer];
                hiddenAt[peer] = frame;
                firstHide = firstHide < 0 ? frame : firstHide;
            }
            shown[peer] = now;
        }
    }
    Script(0).Stop();
    ASSERT_GE(firstHide, 0) << "the runner reached the box; it stands at x " << X(0);
    EXPECT_TRUE(RunnerOf(ClientPlayer(0)).FullItem()) << "the authority gave the runner its item";
    // One hit in total, although every peer hides its own copy.
    EXPECT_EQ(
        events.Count([](const auto& e)
                     { return e.EventType == LevelObjects::ItemBoxEvent::E::Hit && e.Grid == kItemBox; }),
        1);
    for (NetworkRunner* peer : Peers())
    {
        EXPECT_EQ(hides[peer], 1) << (peer == _server ? "the authority" : "a client");
        if (peer != _server)
        {
            // Strictly later: a client hiding in the same frame as the authority would have acted
            // on its own contact and not on the call.
            EXPECT_GT(hiddenAt[peer], hiddenAt[_server]) << "a client follows the authority's call";
        }
    }

    // Mid-respawn, the round ends: every peer's copy is back at once.
    ASSERT_EQ(Built<ItemBoxBase>(*_server, kItemBox).State, ItemBoxState::WaitingRespawn);
    // The state check before this matters: had the box already come back by itself, the wait below
    // would pass at once and prove nothing about the reset.
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    const int frames = StepUntil([&] { return ShownOnEveryPeer(kItemBox, true); }, 120);
    ASSERT_GE(frames, 0);
    EXPECT_LT(frames, 60) << "well before its respawn interval";
    EXPECT_EQ(Built<ItemBoxBase>(*_server, kItemBox).State, ItemBoxState::Idle);
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

TEST_P(ObjectsMatchTest, RunnersReallyMeetingEachKindGetWhatItGivesOnEveryPeer)
{
    // The rows share one match and run in order, so each one first places its runner with Stand
    // and leaves no need for the previous row's position.
    struct Row
    {
        const char* what;
        std::size_t client;
        std::function<void(std::size_t)> play;
    };
    const Row rows[] = {
        {"a hurt runner through the life orb is healed by its recovery", 0,
         [&](std::size_t c)
         {
             VTNetworkObjectController& runner = RunnerOf(ClientPlayer(c));
             // Damage comes first so that there is health to win back, and the value is read after
             // it as the base for the comparison.
             runner.ApplyDamage(PlayerRef::None(), 50.0f, false);
             const float hurt = runner.CurrentHp();
             Stand(c, CenterOf(kLifeOrb).x - 3.0f);
             Script(c).Run(1.0f);
             ASSERT_GE(
                 StepUntil([&] { return Built<ItemBoxBase>(*_server, kLifeOrb).State != ItemBoxState::Idle; },
                           240),
                 0);
             Script(c).Stop();
             ASSERT_GE(StepUntil([&] { return runner.CurrentHp() > hurt; }, 10), 0);
             // Exactly one recovery on top of the hurt value, so an orb that healed twice would
             // fail here.
             EXPECT_FLOAT_EQ(runner.CurrentHp(),
                             hurt + Built<LevelObjects::LifeOrb>(*_server, kLifeOrb).RecoveryGauge());
             EXPECT_GE(StepUntil([&] { return ShownOnEveryPeer(kLifeOrb, false); }), 0);
         }},
        {"a runner through the mana orb takes it", 1,
         [&](std::size_t c)
         {
             Stand(c, CenterOf(kManaOrb).x - 3.0f);
             Script(c).Run(1.0f);
             ASSERT_GE(
                 StepUntil([&] { return Built<ItemBoxBase>(*_server, kManaOrb).State != ItemBoxState::Idle; },
                           240),
                 0);
             Script(c).Stop();
             // The delay timer refusing the orb's skill is the sign that this runner took it.
             EXPECT_FALSE(RunnerOf(ClientPlayer(c))
                              .OrbAcquireDelayTimer()
                              ->IsOrbAcquirable(Built<LevelObjects::ManaOrb>(*_server, kManaOrb).SkillId()));
             EXPECT_GE(StepUntil([&] { return ShownOnEveryPeer(kManaOrb, false); }), 0);
         }},
        {"a runner through a box obstacle gets its hit buff once", 0,
         [&](std::size_t c)
         {
             IAgent* agent = &RunnerOf(ClientPlayer(c));
             Stand(c, CenterOf(kBoxObstacle).x - 3.0f);
             Script(c).Run(1.0f);
             ASSERT_GE(StepUntil([&] { return !Built<BoxObstacle>(*_server, kBoxObstacle).IsShown(); }, 240),
                       0);
             // Another second of running takes the runner right through the box and gives a second
             // hit time to show up in the count below.
             Step(60);
             Script(c).Stop();
             EXPECT_EQ(_statusEffects.Count(BoxObstacle::HitBuffId, agent), 1);
             EXPECT_GT(X(c), CenterOf(kBoxObstacle).x) << "through the box";
             EXPECT_GE(StepUntil([&] { return ShownOnEveryPeer(kBoxObstacle, false); }), 0);
         }},
        {"a runner dropped on the belt is carried along and pushed after it leaves", 1,
         [&](std::size_t c)
         {
             Stand(c, CenterOf(kBelt).x + 0.5f, CenterOf(kBelt).y + 1.5f);
             ASSERT_GE(StepUntil([&] { return RiderOnEveryPeer<ConveyorBelt>(kBelt, c, true); }, 240), 0);
             // Lets the landing die down before the measurement starts.
             Step(30);
             const float before = X(c);
             Step(60);
             // Sixty steps are one second, so a belt speed of 2 should carry the runner about 2
             // units; the bounds accept anything between 1 and 3.
             const float carried = X(c) - before;
             EXPECT_GT(carried, 0.5f * kBeltSpeed) << "a second standing on the belt";
             EXPECT_LT(carried, 1.5f * kBeltSpeed);
             Script(c).Run(1.0f);
             ASSERT_GE(StepUntil([&]
                                 { return !Built<ConveyorBelt>(*_server, kBelt).IsRider(ClientPlayer(c)); },
                                 240),
                       0);
             Script(c).Stop();
             EXPECT_GE(StepUntil(
                           [&]
                           {
                               // All peers must hold the push in the same step; having had it at
                               // different times is not enough.
                               for (NetworkRunner* peer : Peers())
                               {
                                   if (!Built<ConveyorBelt>(*peer, kBelt).HasAfterPush(ClientPlayer(c)))
                                   {
                                       return false;
                                   }
                               }
                               return true;
                           },
                           30),
                       0)
                 << "every peer pushes the leaving runner on";
         }},
        {"a runner dropped on the one-way platform stands on it", 1,
         [&](std::size_t c)
         {
             const float top = CenterOf(kOneWay).y;
             Stand(c, CenterOf(kOneWay).x + 2.0f, top + 1.5f);
             // The floor would ground a runner that fell through as well, so being grounded is
             // only the cue to measure. The height after another half second decides.
             ASSERT_GE(StepUntil([&] { return Movement(c).IsGrounded.Get(); }, 120), 0);
             Step(30);
             EXPECT_GT(Y(c), top - 0.6f) << "it does not fall through";
         }},
        {"a runner running onto the spring is launched", 0,
         [&](std::size_t c)
         {
             const float spring = CenterOf(kSpring).x;
             Stand(c, spring - 3.0f);
             Script(c).Run(1.0f);
             // Running on the flat floor it stays low until it reaches the spring, which sends it up.
             std::optional<float> launchedAt;
             for (int i = 0; i < 150 && !launchedAt; ++i)
             {
                 Step();
                 // Half the spring's own velocity separates a launch from the small vertical
                 // speeds of running on the floor.
                 if (Movement(c).Velocity.Get().y > 0.5f * Built<JumpSpring>(*_server, kSpring).Velocity())
                 {
                     launchedAt = X(c);
                 }
             }
             Script(c).Stop();
             ASSERT_TRUE(launchedAt.has_value()) << "it stands at x " << X(c) << ", the spring at " << spring;
             // The run starts 3 units before the spring, so a launch right at the start lies
             // outside the tolerance of 2.5.
             EXPECT_NEAR(*launchedAt, spring, 2.5f) << "launched at the spring, not before";
             float peak = Y(c);
             for (int i = 0; i < 60; ++i)
             {
                 Step();
                 peak = std::max(peak, Y(c));
             }
             EXPECT_GT(peak, 2.0f) << "thrown well above the floor";
         }},
        {"the rail carries its platform and the runner standing on it", 1,
         [&](std::size_t c)
         {
             auto& platform = Built<MovingPlatform>(*_server, kRailPlatform);
             const Platform::Vector3 at = platform.transform().Position();
             // Placed over the platform's position as read just now, because the rail keeps moving
             // it.
             Stand(c, at.x + 0.5f, at.y + 1.2f);
             ASSERT_GE(
                 StepUntil([&] { return RiderOnEveryPeer<MovingPlatform>(kRailPlatform, c, true); }, 240), 0);
             Step(10);
             const Platform::Vector3 platformBefore = platform.transform().Position();
             const float riderBefore = X(c);
             Step(60);
             const float moved = platform.transform().Position().x - platformBefore.x;
             // The rail may be taking the platform either way, so only the distance counts here.
             // The rider is then compared with the sign kept: a platform moved by -1.0 needs a
             // rider moved by -1.3 to -0.7.
             EXPECT_GT(std::abs(moved), 0.3f) << "the rail moves its platform";
             EXPECT_NEAR(X(c) - riderBefore, moved, 0.3f) << "and its rider with it";
         }},
        {"a runner jumping under the one-way platform passes up through it", 0,
         [&](std::size_t c)
         {
             const float top = CenterOf(kOneWay).y;
             Stand(c, CenterOf(kOneWay).x + 1.0f);
             ASSERT_GE(StepUntil([&] { return Movement(c).IsGrounded.Get(); }, 60), 0);
             // Makes sure that the climb starts from below; a runner already on top would meet the
             // height condition without passing through anything.
             ASSERT_LT(Y(c), top - 1.0f) << "under the platform";
             // The script repeats this press with its original tick in each record until Stop, so
             // it remains one press.
             Script(c).JumpNext();
             EXPECT_GE(StepUntil([&] { return Y(c) > top + 1.0f; }, 120), 0) << "not held under it";
             Stand(c, CenterOf(kOneWay).x - 20.0f);
         }},
    };
    for (const Row& row : rows)
    {
        // A failed ASSERT inside a row leaves only that row's lambda, and the following rows still
        // run. The trace adds the row's description to whatever fails in it.
        SCOPED_TRACE(row.what);
        row.play(row.client);
    }
    EXPECT_TRUE(Problems().empty()) << First(Problems());
}

// The setup's name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Setups, ObjectsMatchTest, ::testing::ValuesIn(kSetups),
                         [](const ::testing::TestParamInfo<Setup>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
