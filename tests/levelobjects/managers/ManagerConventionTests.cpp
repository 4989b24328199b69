/*
 * Checks the conventions that managers of level objects share, and the two registries that hold
 * such objects by cell or by index. A counting manager is spawned by the server and copied to
 * every client, and it records each call, so a test acts on one peer, steps the match and compares
 * the records of all peers. The match tests run once with a host and once with a dedicated server.
 * The registry test needs only an engine, without a match.
 */
#include "levelobjects/managers/CellRegistry.h"
#include "levelobjects/managers/IndexRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "platform/net/Rpc.h"
#include "tests/support/match/MatchFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Cell = Platform::Vector2Int;
using LevelObjects::LevelObjectManager;

// A kind's manager that records what reaches it: one operation by cell and player, the phase entries and
// deaths it is told of, and its steps.
class CountingManager final : public Platform::Cloneable<CountingManager, LevelObjectManager>
{
public:
    // Only the state authority may send this call, and it goes to all peers. The member is bound
    // to this object, which matters when the manager is copied.
    Platform::Net::Rpc<Platform::Net::RpcSources::StateAuthority, Platform::Net::RpcTargets::All, Cell,
                       PlayerRef>
        RPC_OnTouch{this, "RPC_OnTouch", &CountingManager::OnTouch};

    CountingManager() = default;
    // Copies the base alone. RPC_OnTouch then takes its default initialiser and is bound to the
    // new object, not to the one copied from, and the records start out empty.
    CountingManager(const CountingManager& other) : Cloneable(other) {}

    // Goes through Invoke, which takes both the remote call and its body. On the authority the
    // body runs on all peers, on a client only locally.
    void Touch(Cell cell, PlayerRef player) { Invoke(RPC_OnTouch, &CountingManager::OnTouch, cell, player); }
    void OnTouch(Cell cell, PlayerRef player) { touches.emplace_back(cell, player); }

    std::vector<std::pair<Cell, PlayerRef>> touches;
    std::vector<GamePhase> phases;
    int allDead = 0;
    std::vector<PlayerRef> dead;
    int frames = 0;

protected:
    void OnPhaseEntered(GamePhase phase) override { phases.push_back(phase); }
    void OnAllDead() override { ++allDead; }
    void OnPlayerDead(PlayerRef player) override { dead.push_back(player); }
    void FrameStep() override { ++frames; }
};

struct Setup
{
    GameMode authority;
    int clients;
};

class ManagerConventionTest : public MatchFixture, public ::testing::WithParamInterface<Setup>
{
protected:
    // The template must exist before the spawn, and the spawn needs a running match. The closing
    // wait ends when every peer has its copy, which is why the tests use Manager without a null
    // check.
    void SetUp() override
    {
        MatchFixture::SetUp();
        _managerTemplate = &MakeTemplate<CountingManager>("CountingManager");
        StartMatch(GetParam().authority, GetParam().clients, 0, Data::ModeType::Main, {0.05, 0.01, 0.1});
        NetworkObject* spawned = _server->Spawn(*_managerTemplate);
        ASSERT_NE(spawned, nullptr);
        _id = spawned->Id();
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          for (NetworkRunner* runner : Peers())
                          {
                              if (Manager(*runner) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
    }

    // Null until the spawned object has reached that peer.
    CountingManager* Manager(NetworkRunner& runner) { return On<CountingManager>(runner, _id); }

    NetworkObject* _managerTemplate = nullptr;
    Platform::Net::NetworkId _id;
};

TEST_P(ManagerConventionTest, AnOperationOfTheAuthorityRunsItsBodyExactlyOnceOnEveryPeerOverALossyLink)
{
    const PlayerRef player = HumanRefs().front();
    for (int i = 0; i < 5; ++i)
    {
        // Every call carries a different cell, so a lost, repeated or reordered one can be told
        // from the others.
        Manager(*_server)->Touch(Cell{i, -i}, player);
        Step();
    }
    EXPECT_EQ(Manager(*_server)->touches.size(), 5u) << "the host's body ran at once, once per call";
    // Leaves the lossy link time to deliver everything. Exactly five entries are then expected:
    // fewer would mean a loss, more a body that ran twice.
    Step(120);
    for (NetworkRunner* runner : Peers())
    {
        const auto& touches = Manager(*runner)->touches;
        ASSERT_EQ(touches.size(), 5u);
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(touches[static_cast<std::size_t>(i)].first, (Cell{i, -i})) << "in the order sent";
            EXPECT_EQ(touches[static_cast<std::size_t>(i)].second, player);
        }
    }
}

TEST_P(ManagerConventionTest, AClientsWrapperRunsTheBodyOnThatPeerAloneAndItsProcedureCallIsRefused)
{
    NetworkRunner& client = *_clients.back();
    Manager(client)->Touch(Cell{1, 1}, client.LocalPlayer());
    // Calls the procedure directly, past the wrapper. A client is not the state authority, so this
    // must leave no trace on any peer, and (1, 1) stays the only entry.
    Manager(client)->RPC_OnTouch(Cell{2, 2}, client.LocalPlayer());
    // Without this wait the empty lists of the other peers would prove nothing, as a message could
    // still be on its way.
    Step(60);
    ASSERT_EQ(Manager(client)->touches.size(), 1u);
    EXPECT_EQ(Manager(client)->touches[0].first, (Cell{1, 1}));
    for (NetworkRunner* runner : Peers())
    {
        if (runner != &client)
        {
            EXPECT_TRUE(Manager(*runner)->touches.empty());
        }
    }
}

TEST_P(ManagerConventionTest, OnlyTheServerHearsPhasesAndDeathsAndEachPhaseEntryOnce)
{
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running, 60 * 30), 0);
    Step(10);
    Phases(*_server).ChangeState(GamePhase::RoundResult);
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    Step(10);
    const std::vector<GamePhase>& phases = Manager(*_server)->phases;
    // Each peer announces the phase, yet the server's manager must count it once.
    EXPECT_EQ(std::count(phases.begin(), phases.end(), GamePhase::Running), 1) << "every peer announced it";
    EXPECT_EQ(std::count(phases.begin(), phases.end(), GamePhase::RoundResult), 1);
    EXPECT_EQ(phases.back(), GamePhase::RoundResult);

    const PlayerRef player = HumanRefs().front();
    // The trigger names no peer, and all peers live in this process. The empty records of the
    // clients show that their managers do not react to it.
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::Dead, player);
    PlatformObjectEvent::Trigger(PlatformObjectEvent::E::AllDead, PlayerRef::None());
    EXPECT_EQ(Manager(*_server)->dead, std::vector<PlayerRef>{player});
    EXPECT_EQ(Manager(*_server)->allDead, 1);
    for (NetworkRunner* client : _clients)
    {
        EXPECT_TRUE(Manager(*client)->phases.empty());
        EXPECT_TRUE(Manager(*client)->dead.empty());
        EXPECT_EQ(Manager(*client)->allDead, 0);
    }
}

TEST_P(ManagerConventionTest, TheTickStepRunsOncePerTickOnTheAuthorityAndOncePerForwardTickOnAClient)
{
    CountingManager& authority = *Manager(*_server);
    // The counters have been running since the manager was spawned, so only differences from these
    // starting values are compared.
    const std::uint64_t serverSteps = authority.TickSteps();
    const std::int32_t serverTick = _server->Tick().Raw;
    std::vector<std::uint64_t> clientSteps;
    std::vector<std::uint64_t> forwardTicks;
    for (NetworkRunner* client : _clients)
    {
        clientSteps.push_back(Manager(*client)->TickSteps());
        forwardTicks.push_back(client->GetPredictionStatistics().ForwardTicks);
    }
    const int frames = authority.frames;
    Step(180);
    EXPECT_EQ(authority.TickSteps() - serverSteps,
              static_cast<std::uint64_t>(_server->Tick().Raw - serverTick));
    EXPECT_EQ(authority.frames - frames, 180) << "one frame step per rendered frame";
    for (std::size_t i = 0; i < _clients.size(); ++i)
    {
        const std::uint64_t steps = Manager(*_clients[i])->TickSteps() - clientSteps[i];
        // A client may simulate a tick again when it corrects its prediction. Only forward ticks
        // may count, or the steps would exceed this number.
        EXPECT_EQ(steps, _clients[i]->GetPredictionStatistics().ForwardTicks - forwardTicks[i]);
        // A client's clock may run slightly ahead or behind, so its ticks need not match the 180
        // frames exactly.
        EXPECT_NEAR(static_cast<double>(steps), 180.0, 12.0);
    }
}

TEST(LevelObjectRegistries, CellsHoldOneObjectAndIndicesRenumberAndBadKeysFindNothing)
{
    Platform::Engine engine;
    std::vector<std::string> errors;
    // Collects everything above the plain log level, so that the refused and failed lookups can be
    // counted at the end.
    Platform::Debug::SetSink(
        [&](Platform::LogType type, std::string_view text)
        {
            if (type != Platform::LogType::Log)
            {
                errors.emplace_back(text);
            }
        });
    Platform::GameObject& a = Platform::GameObject::Create("A");
    Platform::GameObject& b = Platform::GameObject::Create("B");
    Platform::GameObject& c = Platform::GameObject::Create("C");

    LevelObjects::CellRegistry<Platform::GameObject> cells("Cells");
    EXPECT_TRUE(cells.Register(a, {1, 2}));
    EXPECT_FALSE(cells.Register(b, {1, 2})) << "one object per cell";
    EXPECT_TRUE(cells.Register(b, {0, 0}));
    EXPECT_EQ(cells.Find({1, 2}), &a);
    EXPECT_EQ(cells.Find({5, 5}), nullptr);
    std::vector<Platform::GameObject*> order;
    cells.ForEach([&](Platform::GameObject& o) { order.push_back(&o); });
    // The refused attempt to put b on (1, 2) leaves no entry, so b appears once, after a.
    EXPECT_EQ(order, (std::vector<Platform::GameObject*>{&a, &b})) << "registration order";

    LevelObjects::IndexRegistry<Platform::GameObject> indices("Indices");
    EXPECT_EQ(indices.Register(a), 0);
    EXPECT_EQ(indices.Register(b), 1);
    EXPECT_EQ(indices.Register(c), 2);
    // Moves c from index 2 to 1. Index 2 is then just past the end, which is why it is among the
    // bad keys below.
    indices.Remove(1);
    EXPECT_EQ(indices.Find(1), &c) << "those after a removed one move down";
    for (const int bad : {-1, 2, 1000, std::numeric_limits<int>::min()})
    {
        EXPECT_EQ(indices.Find(bad), nullptr) << bad;
    }
    Platform::Object::Destroy(&a);
    // Destruction takes effect with the engine's step, so the lookups come after it.
    engine.Step(0.016f);
    EXPECT_EQ(cells.Find({1, 2}), nullptr) << "a destroyed object is no longer found";
    EXPECT_EQ(indices.Find(0), nullptr);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e)
                            { return e.find("already holds an object") != std::string::npos; }),
              1);
    // The refused registration, the empty cell and the four bad indices make six. The lookups of
    // the destroyed object have to add at least one more.
    EXPECT_GE(errors.size(), 7u) << "every bad key is logged";
    // The sink holds a reference to the local list of errors, so it must be removed before the
    // test returns.
    Platform::Debug::SetSink({});
}

INSTANTIATE_TEST_SUITE_P(Peers, ManagerConventionTest,
                         ::testing::Values(Setup{GameMode::Host, 2}, Setup{GameMode::Server, 3}),
                         [](const ::testing::TestParamInfo<Setup>& info) {
                             // Names the two runs after their kind of authority, since a Setup has
                             // no readable name of its own.
                             return info.param.authority == GameMode::Host ? std::string("Host")
                                                                           : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
