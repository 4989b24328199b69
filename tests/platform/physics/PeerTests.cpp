/*
 * Checks how colliders are divided between physics peers that share one world. A PhysicsPeerScope
 * makes its peer the current one while it stands, and colliders made or enabled meanwhile take
 * that peer's number; 0 stands for no peer. In steps, controller moves and scoped queries, a peer
 * meets its own colliders and those of no peer, and passes through another peer's. The fixture
 * tests use the fixture's engine, while the plain PhysicsPeerTest cases build their own, because
 * they look at what happens before an engine or a world exists.
 */
#include "PhysicsTestSupport.h"

#include "platform/engine/EngineServices.h"
#include "platform/engine/FrameStage.h"
#include "platform/engine/HookHandle.h"
#include "platform/engine/Time.h"

#include "platform/physics/PhysicsPeer.h"
#include "platform/physics/PhysicsPeerScope.h"
#include "platform/physics/PhysicsPeers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform::Testing
{
namespace
{

// Whose part of the world a collider is made in.
enum class Owner
{
    None,
    // Same and Other are seen from the first peer, the one the runner is made for.
    Same,
    Other,
};

const char* NameOf(Owner owner)
{
    switch (owner)
    {
    case Owner::None:
        return "no peer";
    case Owner::Same:
        return "the same peer";
    case Owner::Other:
        return "another peer";
    }
    return "?";
}

// Two peers of one process (a host and a client of a test); the runner-sized controller is the first's.
class PeerLevel : public PhysicsLevel
{
protected:
    // None also yields the first peer, so a caller has to sort that value out beforehand, as
    // MadeBy does.
    PhysicsPeer& PeerOf(Owner owner) { return owner == Owner::Other ? second : first; }

    // Runs `make` in the scope of the owner's peer (in no scope for Owner::None).
    template <class T> T& MadeBy(Owner owner, const std::function<T&()>& make)
    {
        // The optional lets the scope be opened under a condition and still stand until make has
        // returned; a scope declared inside the if would close before the collider is made. T
        // cannot be deduced from a lambda, so callers name it, as in MadeBy<BoxCollider>.
        std::optional<PhysicsPeerScope> scope;
        if (owner != Owner::None)
        {
            scope.emplace(PeerOf(owner));
        }
        return make();
    }

    CharacterController& FirstPeersRunner()
    {
        return MadeBy<CharacterController>(Owner::Same,
                                           [&]() -> CharacterController& {
                                               return AddController("Runner", {0.0f, 0.0f, 0.0f});
                                           });
    }

    BoxCollider& BoxBy(Owner owner, const std::string& name, const Vector3& center, const Vector3& size,
                       const std::string& layer = "Ground")
    {
        return MadeBy<BoxCollider>(owner,
                                   [&]() -> BoxCollider& { return AddBox(name, center, size, layer); });
    }

    void Remove(GameObject& object)
    {
        // The engine step after Destroy lets the object go before the next case builds its own in
        // the same place. A wall of no peer left standing would stop the runner in the case where
        // another peer's wall must let it through.
        Object::Destroy(object);
        _engine.Step(kTick);
    }

    // Members of this class are destroyed before those of PhysicsLevel, so both peers end while
    // the engine still runs.
    PhysicsPeer first;
    PhysicsPeer second;
};

TEST_F(PeerLevel, PeersNumberThemselvesInTheCurrentWorldAndCollidersJoinThePeerWhoseScopeStands)
{
    const std::uint32_t a = first.Id();
    const std::uint32_t b = second.Id();
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(first.Id(), a) << "a peer keeps its number";
    EXPECT_EQ(first.Peers().lock().get(), PhysicsPeers::Current());

    PhysicsWorld& world = *PhysicsWorld::Current();
    BoxCollider& shared = BoxBy(Owner::None, "Shared", {0.0f, 0.0f, 0.0f}, Vector3::One());
    BoxCollider& own = BoxBy(Owner::Same, "Own", {3.0f, 0.0f, 0.0f}, Vector3::One());
    BoxCollider* nested = nullptr;
    {
        // The two scopes overlap on purpose: the collider has to take the innermost peer, and
        // closing the inner scope must bring back the first peer, not 0.
        PhysicsPeerScope outer(first);
        {
            PhysicsPeerScope inner(second);
            nested = &AddBox("Nested", {6.0f, 0.0f, 0.0f}, Vector3::One());
        }
        EXPECT_EQ(world.CurrentPeer(), a) << "the inner scope restores the outer one";
    }
    EXPECT_EQ(world.CurrentPeer(), 0u);
    BoxCollider* ofNoPeer = nullptr;
    {
        PhysicsPeerScope outer(first);
        {
            // A scope built from the world instead of a peer makes 0 the current number, even
            // inside the first peer's scope.
            PhysicsPeerScope none(world);
            ofNoPeer = &AddBox("OfNoPeer", {9.0f, 0.0f, 0.0f}, Vector3::One());
            EXPECT_EQ(world.CurrentPeer(), 0u);
        }
        EXPECT_EQ(world.CurrentPeer(), a) << "a scope of no peer restores the peer it covered";
    }
    // Asked after the scopes have closed, when the current number is 0 again: the number stays
    // with the collider and does not follow the current peer.
    EXPECT_EQ(world.PeerOf(*ofNoPeer), 0u);
    EXPECT_EQ(world.PeerOf(shared), 0u);
    EXPECT_EQ(world.PeerOf(own), a);
    EXPECT_EQ(world.PeerOf(*nested), b);
}

TEST(PhysicsPeerTest, WithoutAnEngineAPeerHasNoNumberAndItsScopeDoesNothing)
{
    // Declared before the engine, so the same peer is seen in both states: number 0 without an
    // engine, another number with one. Locals are destroyed in reverse order, so it also outlives
    // the engine.
    PhysicsPeer peer;
    EXPECT_EQ(peer.Id(), 0u);
    {
        PhysicsPeerScope scope(peer);
    }
    Engine engine;
    EXPECT_NE(peer.Id(), 0u) << "it takes a number once an engine runs";
    {
        PhysicsPeerScope scope(peer);
        EXPECT_EQ(PhysicsWorld::Current()->CurrentPeer(), peer.Id());
    }
    EXPECT_EQ(PhysicsWorld::Current()->CurrentPeer(), 0u);
}

TEST_F(PeerLevel, ARunnerIsStoppedByWallsOfItsOwnPeerAndOfNoPeerAndWalksThroughAnotherPeersWalls)
{
    struct Case
    {
        Owner wall;
        bool stops;
    };
    const Case cases[] = {{Owner::None, true}, {Owner::Same, true}, {Owner::Other, false}};
    CharacterController& runner = FirstPeersRunner();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(NameOf(c.wall));
        // Puts the runner back at the start, since the case before left it at its wall.
        runner.transform().SetPosition({0.0f, 0.1f, 0.0f});
        // The wall's near face is at 3 - 0.5 = 2.5. A stopped runner has its feet near 2, one
        // radius short of it, and a runner that walks through ends at 5, so comparing with 2.5
        // tells the two apart.
        BoxCollider& wall = BoxBy(c.wall, "Wall", {3.0f, 1.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
        Physics::SyncTransforms();
        {
            PhysicsPeerScope scope(first);
            runner.Move({5.0f, 0.0f, 0.0f});
        }
        EXPECT_EQ(Feet(runner).x < 2.5f, c.stops) << "the runner's feet at x " << Feet(runner).x;
        Remove(wall.gameObject());
    }
}

TEST_F(PeerLevel, TriggersOfAnotherPeerDoNotSeeTheRunner)
{
    const Owner owners[] = {Owner::None, Owner::Same, Owner::Other};
    auto journal = std::make_shared<std::vector<std::string>>();
    CharacterController& runner = FirstPeersRunner();
    for (Owner owner : owners)
    {
        SCOPED_TRACE(NameOf(owner));
        runner.transform().SetPosition({10.0f, 0.0f, 0.0f});
        BoxCollider& zone = BoxBy(owner, "Zone", {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, "Default");
        zone.SetIsTrigger(true);
        zone.gameObject().AddComponent<TriggerLog>(journal, "zone");
        // This step runs with the runner 10 units away from the zone, and the journal is emptied
        // after it. An Enter found later therefore comes from the step that follows the runner's
        // move into the zone.
        Physics::Simulate(kTick);
        journal->clear();
        runner.transform().SetPosition({0.0f, 0.0f, 0.0f});
        Physics::Simulate(kTick);
        const bool entered =
            std::find(journal->begin(), journal->end(), "zone.Enter:Runner") != journal->end();
        EXPECT_EQ(entered, owner != Owner::Other);
        Remove(zone.gameObject());
        journal->clear();
    }
}

TEST_F(PeerLevel, QueriesInAPeersScopeFindItsCollidersAndThoseOfNoPeerAndOutsideEveryScopeFindAll)
{
    // Unit boxes at x 0, 3 and 6, with room between them for a probe to reach one without touching
    // its neighbour. The ray from -5 with length 20 runs through the whole row.
    BoxBy(Owner::None, "Shared", {0.0f, 0.0f, 0.0f}, Vector3::One());
    BoxBy(Owner::Same, "First", {3.0f, 0.0f, 0.0f}, Vector3::One());
    BoxBy(Owner::Other, "Second", {6.0f, 0.0f, 0.0f}, Vector3::One());
    Physics::SyncTransforms();
    const auto names = [](const std::vector<RaycastHit>& hits)
    {
        std::vector<std::string> found;
        for (const RaycastHit& hit : hits)
        {
            found.push_back(hit.collider->gameObject().Name());
        }
        return found;
    };
    const Vector3 from{-5.0f, 0.0f, 0.0f};
    using Names = std::vector<std::string>;
    // The lists are compared in order, so the hits also have to come back nearest first.
    EXPECT_EQ(names(Physics::RaycastAll(from, Vector3::Right(), 20.0f)),
              (Names{"Shared", "First", "Second"}));
    {
        PhysicsPeerScope scope(first);
        EXPECT_EQ(names(Physics::RaycastAll(from, Vector3::Right(), 20.0f)), (Names{"Shared", "First"}));
        // The sphere covers x 5 to 7, where the second peer's box is the one collider. An empty
        // result thus means that the box was passed over, not that the probe missed it.
        EXPECT_EQ(Physics::OverlapSphere({6.0f, 0.0f, 0.0f}, 1.0f).size(), 0u);
        EXPECT_FALSE(Physics::CheckBox({6.0f, 0.0f, 0.0f}, Vector3::One()));
        RaycastHit hit;
        EXPECT_FALSE(Physics::SphereCast({6.0f, 5.0f, 0.0f}, 0.2f, Vector3::Down(), hit, 10.0f));
    }
    {
        PhysicsPeerScope scope(second);
        EXPECT_EQ(names(Physics::RaycastAll(from, Vector3::Right(), 20.0f)), (Names{"Shared", "Second"}));
        // The mirror image: x 2 to 4 holds nothing but the first peer's box.
        EXPECT_EQ(Physics::OverlapSphere({3.0f, 0.0f, 0.0f}, 1.0f).size(), 0u);
    }
}

TEST_F(PeerLevel, AFallingBodyLandsOnItsOwnPeersFloorOnly)
{
    struct Case
    {
        Owner floor;
        bool lands;
    };
    const Case cases[] = {{Owner::None, true}, {Owner::Same, true}, {Owner::Other, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(NameOf(c.floor));
        BoxCollider& floor = BoxBy(c.floor, "Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
        // The crate belongs to the first peer in each case and only the floor's owner changes, so
        // a different outcome is down to the floor.
        BoxCollider& crate = MadeBy<BoxCollider>(
            Owner::Same,
            [&]() -> BoxCollider&
            {
                BoxCollider& box = AddBox("Crate", {0.0f, 2.0f, 0.0f}, Vector3::One(), "Default");
                box.gameObject().AddComponent<Rigidbody>();
                return box;
            });
        // 120 ticks are two seconds. A crate that lands rests with its centre near 0.5, half its
        // height above the floor's top at 0; one that falls through is well below 0 by then.
        for (int i = 0; i < 120; ++i)
        {
            Physics::Simulate(kTick);
        }
        EXPECT_EQ(crate.transform().Position().y > 0.0f, c.lands)
            << "the crate at y " << crate.transform().Position().y;
        Remove(crate.gameObject());
        Remove(floor.gameObject());
    }
}

TEST_F(PeerLevel, WhenAPeerEndsItsRemainingCollidersBelongToNoPeer)
{
    CharacterController& runner = FirstPeersRunner();
    // Held in an optional so that reset can end the peer in the middle of the test, while its
    // colliders live on.
    std::optional<PhysicsPeer> leaving;
    leaving.emplace();
    BoxCollider* wall = nullptr;
    BoxCollider* pooled = nullptr;
    {
        PhysicsPeerScope scope(*leaving);
        wall = &AddBox("Wall", {3.0f, 1.0f, 0.0f}, {1.0f, 4.0f, 6.0f});
        pooled = &AddBox("Pooled", {20.0f, 1.0f, 0.0f}, Vector3::One());
    }
    PhysicsWorld& world = *PhysicsWorld::Current();
    EXPECT_NE(world.PeerOf(*wall), 0u);
    // Disabled before the peer ends, so the test also covers a collider that is not enabled at the
    // moment its peer goes away.
    pooled->gameObject().SetActive(false);
    leaving.reset();
    EXPECT_EQ(world.PeerOf(*wall), 0u);
    pooled->gameObject().SetActive(true);
    EXPECT_EQ(world.PeerOf(*pooled), 0u) << "one disabled while its peer ended, once enabled again";
    Physics::SyncTransforms();
    {
        PhysicsPeerScope scope(first);
        runner.Move({5.0f, 0.0f, 0.0f});
        // A small box at the wall's centre, asked in the first peer's scope: it finds something
        // only if the wall now counts as no peer's.
        EXPECT_TRUE(Physics::CheckBox({3.0f, 1.0f, 0.0f}, {0.1f, 0.1f, 0.1f}));
    }
    EXPECT_LT(Feet(runner).x, 2.5f) << "the wall stops the runner once it is no peer's";
}

TEST_F(PeerLevel, APartAddedToAPeersRunnerOutsideEveryScopeIsThatPeersToo)
{
    CharacterController& runner = FirstPeersRunner();
    // No scope stands here, so the part can get its number only through the runner it hangs under.
    // The loose object below has no such parent and gets 0.
    GameObject& hook = GameObject::Create("Hook", &runner.transform());
    BoxCollider& part = hook.AddComponent<BoxCollider>();
    GameObject& loose = GameObject::Create("Loose");
    BoxCollider& plain = loose.AddComponent<BoxCollider>();
    PhysicsWorld& world = *PhysicsWorld::Current();
    EXPECT_EQ(world.PeerOf(part), first.Id());
    EXPECT_EQ(world.PeerOf(plain), 0u);
}

TEST_F(PeerLevel, AColliderEnabledAgainInAnotherPeersScopeJoinsThatPeer)
{
    BoxCollider& pooled = BoxBy(Owner::Same, "Pooled", {0.0f, 0.0f, 0.0f}, Vector3::One());
    PhysicsWorld& world = *PhysicsWorld::Current();
    pooled.gameObject().SetActive(false);
    {
        // Enabling inside a scope is what moves the collider to another peer. Disabling and
        // enabling it once more with no scope open must then leave the number as it is.
        PhysicsPeerScope scope(second);
        pooled.gameObject().SetActive(true);
    }
    EXPECT_EQ(world.PeerOf(pooled), second.Id());
    pooled.gameObject().SetActive(false);
    pooled.gameObject().SetActive(true);
    EXPECT_EQ(world.PeerOf(pooled), second.Id()) << "enabled outside every scope it stays with its peer";
}

// What a peer's own code does before anything in the engine used physics (a runner starting before its level
// is built): none of it makes the world.
enum class EarlyPeerWork
{
    Nothing,
    Number,
    OpenItsScope,
    OpenAScopeOfNoPeer,
};

const char* NameOf(EarlyPeerWork work)
{
    switch (work)
    {
    case EarlyPeerWork::Nothing:
        return "nothing";
    case EarlyPeerWork::Number:
        return "the peer is numbered";
    case EarlyPeerWork::OpenItsScope:
        return "the peer's scope is opened and closed";
    case EarlyPeerWork::OpenAScopeOfNoPeer:
        return "a scope of no peer is opened and closed";
    }
    return "?";
}

// Needs a running engine, because the scope of no peer is built from what PhysicsPeers::Current()
// points to.
void Do(EarlyPeerWork work, PhysicsPeer& peer)
{
    switch (work)
    {
    case EarlyPeerWork::Nothing:
        break;
    case EarlyPeerWork::Number:
        // The returned number is dropped; the call matters because asking for it is what numbers
        // the peer.
        peer.Id();
        break;
    case EarlyPeerWork::OpenItsScope:
    {
        // The braces end the scope object's life within this case. Without them the jump to the
        // next label would cross its initialization, which C++ does not allow.
        PhysicsPeerScope scope(peer);
        break;
    }
    case EarlyPeerWork::OpenAScopeOfNoPeer:
    {
        PhysicsPeerScope scope(*PhysicsPeers::Current());
        break;
    }
    }
}

// Nothing is the baseline: the other kinds of early work have to give the same results as no work
// at all.
constexpr EarlyPeerWork kEarlyPeerWork[] = {EarlyPeerWork::Nothing, EarlyPeerWork::Number,
                                            EarlyPeerWork::OpenItsScope, EarlyPeerWork::OpenAScopeOfNoPeer};

TEST(PhysicsPeerTest, APeersWorkLeavesTheWorldUnmadeAndTheFirstColliderInItsScopeIsItsOwn)
{
    for (const EarlyPeerWork work : kEarlyPeerWork)
    {
        SCOPED_TRACE(NameOf(work));
        // A new engine for each pass, so each one starts without a world. The peer is declared
        // after it and therefore ends first.
        Engine engine;
        PhysicsPeer peer;
        Do(work, peer);
        // Find looks the world up without making one. PhysicsWorld::Current() would not do here,
        // since it gives a world even where no collider was made, as the test that starts without
        // an engine relies on.
        EXPECT_EQ(engine.Services().Find<PhysicsWorld>(), nullptr);
        BoxCollider* box = nullptr;
        {
            PhysicsPeerScope scope(peer);
            EXPECT_EQ(engine.Services().Find<PhysicsWorld>(), nullptr) << "opening the scope";
            // The world is made by this call, when the scope already stands, so it has to pick up
            // a peer that became current before the world existed.
            box = &GameObject::Create("Box").AddComponent<BoxCollider>();
        }
        PhysicsWorld* world = engine.Services().Find<PhysicsWorld>();
        ASSERT_NE(world, nullptr) << "made by the collider";
        EXPECT_EQ(world->PeerOf(*box), peer.Id()) << "the collider that made the world is the peer's";
        EXPECT_EQ(world->CurrentPeer(), 0u);
    }
}

// The world steps once the frame's stage callbacks registered before it ran: a peer that numbered itself
// or opened its scope first does not move the world's steps in front of a network tick registered after
// that (a runner's), so the triggers the tick moved something into answer in the same frame.
TEST(PhysicsPeerTest, APeersEarlyWorkDoesNotPutTheWorldsStepBeforeALaterTick)
{
    for (const EarlyPeerWork work : kEarlyPeerWork)
    {
        SCOPED_TRACE(NameOf(work));
        Engine engine;
        // Equal to the time passed to engine.Step below, so each call covers one fixed tick. No
        // PhysicsLevel fixture turns auto-simulation off here, so the engine's own step runs the
        // physics.
        Time::SetFixedDeltaTime(kTick);
        PhysicsPeer peer;
        Do(work, peer);
        auto journal = std::make_shared<std::vector<std::string>>();
        GameObject* ball = nullptr;
        // Arms the callback for a single tick: the first frame runs with the ball left at y 10,
        // the second puts it into the zone.
        bool move = false;
        // Registered after the early work but before the first collider, which is the order under
        // test. The handle is declared after the variables the lambda captures by reference, so it
        // is destroyed before them.
        HookHandle tick = engine.AddStageCallback(FrameStage::FixedNetwork,
                                                  [&]
                                                  {
                                                      if (move && ball != nullptr)
                                                      {
                                                          ball->Transform().SetPosition(Vector3::Zero());
                                                          journal->push_back("tick");
                                                          move = false;
                                                      }
                                                  });
        GameObject& zone = GameObject::Create("Zone");
        zone.AddComponent<BoxCollider>().SetIsTrigger(true);
        zone.AddComponent<TriggerLog>(journal, "zone");
        {
            PhysicsPeerScope scope(peer);
            ball = &GameObject::Create("Ball");
            ball->Transform().SetPosition({0.0f, 10.0f, 0.0f});
            ball->AddComponent<Rigidbody>().SetIsKinematic(true);
            ball->AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        }
        // With the ball still outside the zone this frame must log nothing, so the Enter expected
        // later belongs to the move.
        engine.Step(kTick);
        ASSERT_TRUE(journal->empty());
        move = true;
        engine.Step(kTick);
        // Both entries come from one frame, in this order. If the world stepped before the tick,
        // the Enter would be missing here and turn up a frame later.
        EXPECT_EQ(*journal, (std::vector<std::string>{"tick", "zone.Enter:Ball"}));
    }
}

} // namespace
} // namespace Vantrel::Platform::Testing
