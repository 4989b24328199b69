// The death missile on a host, two clients and a bot with the shipped runners: every peer flies it straight,
// turned to its flight; the first runner it touches dies at once, and in the level editor's play-test the
// test restarts instead; it neither moves nor reacts during its activation delay, and one spawned inside the
// ground ends at the first contact after it.

#include "tests/items/kinds/ItemKindSpawns.h"

#include "items/kinds/DeathMissile.h"
#include "match/core/editor/UserLevelEditorEvent.h"
#include "match/core/session/IGameSceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/toolkit/EventBus.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using UserLevelEditor::UserLevelEditorEvent;

// Two tests spawn missiles through the fixture, one for what a contact does and one for the delay
// and flight. The contact test swaps in a stub scene manager for its editor row and counts respawn
// events with a listener, while deaths are read from the log. Both work on spots far from the
// level, where the only ground is a box they build themselves. The fixture's spawn helper cancels
// the content row's offset, so positions in the tests are the missile's real starting points.
constexpr std::int32_t kMissileItem = 20010;

class EditorScene final : public IGameSceneManager
{
public:
    Engine::SceneType SceneType() const override { return SceneType::LEVEL_EDITOR; }
    bool IsGameScene() const override { return true; }
    void SetGameScene(Engine::SceneType, const std::string&) override {}
};

// Listens for exactly as long as it exists, so one built inside a loop counts that row's requests
// only. Unregistering in the destructor keeps the event bus from calling an object that is gone.
class RespawnRequests final : public Platform::EventListener<UserLevelEditorEvent>
{
public:
    RespawnRequests() { Platform::EventBus::Register<UserLevelEditorEvent>(*this); }
    ~RespawnRequests() override { Platform::EventBus::Unregister<UserLevelEditorEvent>(*this); }
    void OnEvent(const UserLevelEditorEvent& e) override
    {
        // The comparison adds 1 for a respawn and 0 for other editor events.
        count += e.EventType == UserLevelEditorEvent::E::Respawn;
    }
    int count = 0;
};

class DeathMissilePeers : public ItemKindSpawns
{
protected:
    // The offset comes from the first effect the item lists. The item must exist and list at least
    // one, as both lookups are used unchecked.
    static Platform::Vector3 RowOffset()
    {
        const Data::DataManager& data = Data::DataManager::Instance();
        return (*data.EffectData().Find((*data.Items().Find(kMissileItem))->EffectIds.front()))->Position;
    }
    // The missile spawned at `at` itself, heading along the angle about the forward axis.
    Platform::Net::NetworkId MissileAt(const Platform::Vector3& at, float angle = 0.0f)
    {
        return SpawnAt(kMissileItem, FirstClient(), at - RowOffset(), 1, 0, angle);
    }
    // Death is read from the logged text and not from the runner's state, so a change to that
    // message would break these checks.
    bool Died(PlayerRef player) const { return Logged("Agent " + player.ToString() + " is dead"); }
};

// The editor flag also decides the outcome: with it one respawn and no death, without it one death
// and no respawn.
struct ContactCase
{
    const char* name;
    bool editor;
};

TEST_F(DeathMissilePeers, TheFirstRunnerItTouchesDiesAtOnceOrThePlayTestRestartsInTheEditor)
{
    const ContactCase cases[] = {
        {"in the level editor's play-test: the test restarts", true},
        {"in a race: the runner dies", false}, // last: the runner stays dead
    };
    Start();
    const PlayerRef user = FirstClient();
    std::vector<IAgent*> others;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent->PlayerRef() != user)
        {
            others.push_back(agent);
        }
    }
    ASSERT_GE(others.size(), 2u);
    // On ground of its own, far from the level and the other runners: a victim, and another runner right
    // behind it on the missile's line.
    const Platform::Vector3 spot(3000.0f, 300.5f, 0.0f);
    Platform::GameObject& ground = Platform::GameObject::Create("TestGround");
    ground.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    // The box is 1 high and centred 0.5 below the spot, so its top is at y = 300.5, where the
    // runners' feet are placed. It runs from x = 2985 to 3015, under the whole of the missile's
    // path.
    ground.transform().SetPosition(spot - Platform::Vector3(0.0f, 0.5f, 0.0f));
    ground.AddComponent<Platform::BoxCollider>().SetSize({30.0f, 1.0f, 4.0f});
    // This hands the new position to the physics at once, so the ground is in place before the
    // runners are teleported onto it.
    Platform::Physics::SyncTransforms();
    VTNetworkObjectController& victim = RunnerOnHost(others[0]->PlayerRef());
    VTNetworkObjectController& behind = RunnerOnHost(others[1]->PlayerRef());
    const PlayerRef victimPlayer = victim.PlayerRef();
    const PlayerRef behindPlayer = behind.PlayerRef();
    for (const ContactCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        victim.NetworkCC()->Teleport(spot);
        // The second runner is 1.5 units further along the same line, where a missile that went on
        // after its first contact would meet it almost immediately.
        behind.NetworkCC()->Teleport(spot + Platform::Vector3(1.5f, 0.0f, 0.0f));
        Step(2);
        IGameSceneManager* scenes = IGameSceneManager::Instance();
        EditorScene editor;
        if (c.editor)
        {
            // The stub is installed before the missile is spawned and stays until the missile has
            // ended, so it covers the contact.
            IGameSceneManager::SetInstance(&editor);
        }
        RespawnRequests respawns;
        const Platform::Net::NetworkId missile = MissileAt(spot + Platform::Vector3(-5.0f, 1.0f, 0.0f));
        const int ended = StepUntil([&] { return GoneEverywhere(missile); }, 60 * 2);
        // The real manager goes back before the assertion. A failed ASSERT leaves the test, and
        // the global instance would then point at the destroyed local stub.
        IGameSceneManager::SetInstance(scenes);
        ASSERT_GE(ended, 0) << "it ended at its first contact";
        // A row expects either a logged death or one respawn request, so doing both or neither
        // fails.
        EXPECT_EQ(Died(victimPlayer), !c.editor);
        EXPECT_FALSE(Died(behindPlayer)) << "only the first runner";
        EXPECT_EQ(respawns.count, c.editor ? 1 : 0);
        if (c.editor)
        {
            EXPECT_FALSE(victim.IsDead());
        }
    }
}

// The angle is the heading about the forward axis, 0 being along x and 90 straight up; roll is the
// expected z rotation in degrees, compared without its sign.
struct FlightCase
{
    const char* name;
    float angle;
    float roll;
    bool inGround;
};

TEST_F(DeathMissilePeers, ItWaitsOutItsDelayThenFliesStraightTurnedToItsFlightUntilTheGroundStopsIt)
{
    const FlightCase cases[] = {
        {"ahead", 0.0f, 180.0f, false},
        {"straight up: rolled to -90 degrees", 90.0f, -90.0f, false},
        {"spawned inside the ground: ends right after its delay", 0.0f, 180.0f, true},
    };
    Start();
    const float speed = 16.0f; // "move_speed" of the content set's first level
    // The delay is rounded up to whole ticks, so the lower bounds below never allow an early
    // reaction.
    const int delay =
        static_cast<int>(std::ceil(DeathMissile::MISSILE_ACTIVATION_DELAY * _server->TickRate()));
    float x = 3000.0f;
    for (const FlightCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Vector3 at(x, 300.0f, 0.0f);
        // Each row gets its own place, at x = 3000, 3060 and 3120, so the ground box of the last
        // row is out of the way of the earlier flights.
        x += 60.0f;
        if (c.inGround)
        {
            Platform::GameObject& ground = Platform::GameObject::Create("TestGround");
            ground.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
            ground.transform().SetPosition(at);
            // The missile starts at the centre of this 4-unit cube, 2 units from each face, so it
            // is already in contact when its delay ends.
            ground.AddComponent<Platform::BoxCollider>().SetSize({4.0f, 4.0f, 4.0f});
            Platform::Physics::SyncTransforms();
        }
        const std::int32_t spawned = _server->Tick().Raw;
        const Platform::Net::NetworkId missile = MissileAt(at, c.angle);
        const DeathMissile& onHost = *On<DeathMissile>(*_server, missile);
        // The angle is brought into the range above -180 up to 180: 270 becomes -90, while 180
        // stays. Comparing sizes only then lets 179.999 and -179.999 both count as 180.
        float z = std::fmod(onHost.transform().EulerAngles().z + 360.0f, 360.0f);
        z = z > 180.0f ? z - 360.0f : z;
        EXPECT_NEAR(std::abs(z), std::abs(c.roll), 1e-2f);
        if (c.inGround)
        {
            ASSERT_GE(StepUntil([&] { return On<DeathMissile>(*_server, missile) == nullptr; }, 30), 0);
            // The two bounds place the end within 3 ticks after the delay. Ending earlier would
            // mean that it reacted to the ground while it should wait.
            EXPECT_GE(_server->Tick().Raw - spawned, delay) << "not before its delay";
            EXPECT_LE(_server->Tick().Raw - spawned, delay + 3);
            ASSERT_GE(StepUntil([&] { return GoneEverywhere(missile); }), 0);
            // The missile has ended, so onHost must not be read any more and the flight checks do
            // not apply.
            continue;
        }
        // The loop stops one tick short of the delay, which leaves the tick on which movement may
        // start unchecked.
        while (_server->Tick().Raw - spawned < delay - 1)
        {
            EXPECT_LT((onHost.NetworkData.Get().Position - at).Magnitude(), 1e-4f)
                << "still during its delay";
            Step();
        }
        ASSERT_GE(StepUntil([&] { return OnEveryPeer<DeathMissile>(missile); }), 0);
        // In 20 ticks, a third of a second, a missile at 16 units a second covers about 5 units.
        // The 0.5 asked for below leaves room for clients that lag behind the host.
        Step(20);
        const float radians = c.angle * 3.14159265f / 180.0f;
        const Platform::Vector3 heading(std::cos(radians), std::sin(radians), 0.0f);
        for (NetworkRunner* peer : Peers())
        {
            const DeathMissile& copy = *On<DeathMissile>(*peer, missile);
            const Platform::Vector3 moved = copy.transform().Position() - at;
            EXPECT_GT(Platform::Vector3::Dot(moved, heading), 0.5f) << "it flies on every peer";
            // Taking the part along the heading off the movement leaves the sideways drift. For
            // straight up, a move of (0, 3, 0) has 3 along the heading and nothing left over.
            EXPECT_LT((moved - heading * Platform::Vector3::Dot(moved, heading)).Magnitude(), 1e-3f);
        }
        EXPECT_NEAR(onHost.NetworkData.Get().InitialSpeed.Magnitude(), speed, 1e-3f);
        _server->Despawn(*On<NetworkObject>(*_server, missile));
        ASSERT_GE(StepUntil([&] { return GoneEverywhere(missile); }), 0);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
