// Costs of the orchestrator client on the dedicated server's main thread.
//
//   BM_OrchestratorMatchWork   the orchestrator work of one 4-player match: a retire report and a final
//                              report built from the match (participants in rank order with their play
//                              records), the three lifecycle snapshots of a match (Ready, Active,
//                              Terminated), the reservation's room description and the final answer's
//                              result entries merged into the players' results (target under 1 ms in all).
//   BM_OrchestratorFrameStep   the client's frame step when nothing has changed: a client that knows its
//                              id, holds its reservation, has written its Ready on a live lifecycle stream to
//                              a scripted orchestrator on 127.0.0.1 (target under 1 µs).

#include "backend/orchestrator/MatchReport.h"
#include "backend/orchestrator/OrchestratorServiceClient.h"
#include "match/core/backend/IDedicatedServerConfig.h"
#include "match/core/session/players/PlayerManager.h"
#include "modes/records/GamePlayDataManager.h"
#include "modes/sync/RaceResultBook.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "tests/support/backend/ScriptedServer.h"
#include "tests/support/backend/TestCertificate.h"
#include "tests/support/match/MatchParticipant.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace Game = Vantrel::Engine;
using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Net;

namespace
{

// Indexes 0 to 2 are the reserved players and index 3 is the bot.
constexpr int kPlayers = 4;

// UidOf(0) gives "user-0:device" and UidOf(3) gives "bot-3". The reservation, the loaded players,
// the send list and the result entries take their uids from here, which is what lets them match
// each other.
std::string UidOf(int index)
{
    return index == kPlayers - 1 ? "bot-" + std::to_string(index)
                                 : "user-" + std::to_string(index) + ":device";
}

// The orchestrator's answer that reserves this server. It is used to set up the client and, in the
// match work benchmark, as the input of RoomOf.
orchestrator::StandbyResponse Reservation()
{
    orchestrator::StandbyResponse answer;
    answer.set_serverid("srv-bench");
    answer.set_matchmakeid("mm-bench");
    answer.set_region("eu");
    answer.set_mapcreatorid("Vantrel");
    answer.set_mapname("first-steps");
    answer.set_lifecycle(orchestrator::RESERVED);
    // Stops one short of kPlayers: the bot takes part in the match but is not in the reservation.
    for (int i = 0; i < kPlayers - 1; ++i)
    {
        commons::PlayerEntry& player = *answer.add_players();
        player.set_userid(UidOf(i));
        player.mutable_selectedhero()->set_heroid("1");
    }
    return answer;
}

// A dedicated server's session with the game manager and four participants (the last a bot), every one
// loaded with its mission records, and the orchestrator client reserved for the three players.
class BenchMatch
{
public:
    // `content`: a content system of the match's engine (for the certificate of its orchestrator calls).
    explicit BenchMatch(std::optional<Vantrel::Platform::Content::ContentSettings> content = std::nullopt)
    {
        // Built in the body, after the engine member exists. BM_OrchestratorMatchWork passes no
        // settings and leaves it empty.
        if (content)
        {
            _content.emplace(*content);
        }
        Debug::SetSink([](LogType, std::string_view) {});
        // Both templates go into the table before StartGame is given its address.
        NetworkObject& gameTemplate = Game::SessionPrefabs::RegisterGameManager(_table, VANTREL_CONTENT_DIR);
        GameObject& participant = GameObject::Create("Participant");
        // Switched off before its components are added; this object serves as the template for the
        // spawns below.
        participant.SetActive(false);
        _participant = &participant.AddComponent<NetworkObject>("Participant");
        participant.AddComponent<Game::Testing::MatchParticipant>();
        _table.Register(*_participant);
        _network = LoopbackNetwork::Create();
        _runner = &GameObject::Create("Runner").AddComponent<NetworkRunner>();
        StartGameArgs args;
        args.Mode = GameMode::Server;
        args.SessionName = "bench";
        args.Templates = &_table;
        args.Transport = _network->CreateTransport();
        // The task is kept as a member and its result is not read here; Ready() later tells
        // whether the match came together.
        _start = _runner->StartGame(args);
        // Gives the session two frames to start before the client is created and objects are
        // spawned.
        Step(2);
        _client =
            &GameObject::Create("OrchestratorServiceClient").AddComponent<Game::OrchestratorServiceClient>();
        // The client gets its reservation before the game manager is spawned. Nothing waits for
        // the task, so it is explicitly let go.
        Task<void> reserved = _client->HandleStandbyResponse(Reservation());
        reserved.Forget();
        _runner->Spawn(gameTemplate);
        for (int i = 0; i < kPlayers; ++i)
        {
            // Player ids start at 1 while the loop counts from 0, so index 3 becomes player 4. The
            // loading loop below uses the same shift.
            const PlayerRef ref = PlayerRef::FromPlayerId(i + 1);
            // The callback sets the record up on the spawned object. It captures the reference and
            // index by value, so it does not depend on the loop's variables.
            _runner->Spawn(*_participant, std::nullopt, std::nullopt, PlayerRef::None(),
                           [ref, i](NetworkRunner&, NetworkObject& o)
                           {
                               auto& p = *o.GetComponent<Game::Testing::MatchParticipant>();
                               // Every record stands on its own reference (the three players as reserved
                               // uids, the last as a bot).
                               p.BotFlag = true;
                               p.BotRef = ref;
                               p.Hero = 1 + i;
                               // Gives 1, 2, 3 and 1 lives for indexes 0 to 3, so the first and
                               // last participants are level on lives.
                               p.Lives = 1 + i % 3;
                           });
        }
        // Four frames for the spawned objects to come up before the game manager's instance is
        // fetched and used.
        Step(4);
        Game::GameManager* game = Game::GameManager::Instance();
        Game::MissionRecord record;
        // One record serves the twelve updates below, three mission types for four players.
        record.MeasureValue = 2.0f;
        for (int i = 0; i < kPlayers; ++i)
        {
            // Ties the session's player reference to the uid under which reports and results name
            // the player.
            game->SetPlayerLoaded(PlayerRef::FromPlayerId(i + 1), UidOf(i));
            for (Game::Data::MissionType type :
                 {Game::Data::MissionType::RoundWin, Game::Data::MissionType::ItemAttack,
                  Game::Data::MissionType::ItemHit})
            {
                Game::GamePlayDataManager::Instance().UpdateGamePlayData(PlayerRef::FromPlayerId(i + 1), type,
                                                                         record);
            }
        }
        // Entries and send list cover all four participants, the bot included, in index order.
        // Send()[1] is therefore "user-1:device".
        for (int i = 0; i < kPlayers; ++i)
        {
            _final.add_resultentries()->set_uid(UidOf(i));
            _send.push_back(UidOf(i));
        }
    }
    ~BenchMatch()
    {
        // The player manager is reached through static calls, so its state would outlast this
        // match and be found by the next one. The reset runs while the engine member is still
        // alive.
        Game::PlayerManager::ResetPlayerManager();
        Debug::SetSink({});
    }

    // Advances the engine by whole frames of 1/60 second; Step(4) is about 67 ms of engine time.
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            _engine.Step(1.0f / 60.0f);
        }
    }

    Game::OrchestratorServiceClient& Client() { return *_client; }
    const orchestrator::ReportMatchResultResponse& FinalAnswer() const { return _final; }
    const std::vector<std::string>& Send() const { return _send; }
    // True once the player manager knows four participants and the game manager has four loaded.
    // The null test must come before the LoadedPlayers call.
    bool Ready() const
    {
        return Game::PlayerManager::TotalPlayers().size() == kPlayers &&
               Game::GameManager::Instance() != nullptr &&
               Game::GameManager::Instance()->LoadedPlayers().size() == kPlayers;
    }

private:
    // Declared first and so destroyed last, after the content system, the prefab table and the
    // network.
    Vantrel::Platform::Engine _engine;
    std::optional<Vantrel::Platform::Content::ContentSystem> _content;
    NetworkPrefabTable _table;
    std::shared_ptr<LoopbackNetwork> _network;
    // The raw pointers in this class refer to components on engine objects and do not own them.
    NetworkRunner* _runner = nullptr;
    NetworkObject* _participant = nullptr;
    Task<StartGameResult> _start;
    // BM_OrchestratorFrameStep destroys this component's object before the match ends, so the
    // destructor must not touch the pointer.
    Game::OrchestratorServiceClient* _client = nullptr;
    orchestrator::ReportMatchResultResponse _final;
    std::vector<std::string> _send;
};

void BM_OrchestratorMatchWork(benchmark::State& state)
{
    BenchMatch match;
    // A match that is short of players would make the work look cheaper than it is, so the run is
    // skipped with the counts that explain why.
    if (!match.Ready())
    {
        const std::string what =
            "the match did not come together: " + std::to_string(Game::PlayerManager::TotalPlayers().size()) +
            " players, " + (Game::GameManager::Instance() == nullptr ? "no game manager" : "a game manager");
        state.SkipWithError(what.c_str());
        return;
    }
    Game::OrchestratorServiceClient& client = match.Client();
    const orchestrator::StandbyResponse reservation = Reservation();
    // Copied out of the message once, before the loop, so the copy is not part of the timed work.
    const std::vector<commons::MatchResultEntry> entries(match.FinalAnswer().resultentries().begin(),
                                                         match.FinalAnswer().resultentries().end());
    // Summing the serialized sizes gives the serialization a result that is used, and feeds the
    // counter below.
    std::size_t bytes = 0;
    for (auto _ : state)
    {
        const Game::NetworkRoomInfo room = Game::OrchestratorServiceClient::RoomOf(reservation);
        benchmark::DoNotOptimize(room);
        // The retire report names one player, "user-1:device"; the final report below passes true
        // and the whole send list.
        const orchestrator::ReportMatchResultRequest retire = Game::MatchReport::Build(
            false, {match.Send()[1]}, client.MapCreatorId(), client.MapName(), client.Players());
        const orchestrator::ReportMatchResultRequest final = Game::MatchReport::Build(
            true, match.Send(), client.MapCreatorId(), client.MapName(), client.Players());
        bytes += retire.SerializeAsString().size() + final.SerializeAsString().size();
        for (int snapshot = 0; snapshot < 3; ++snapshot)
        {
            bytes += client.Snapshot().SerializeAsString().size();
        }
        // A new book for each pass, so nothing taken or merged in an earlier pass can shorten the
        // work of this one.
        Game::RaceResultBook book;
        const std::vector<std::string> taken = book.TakeSendList(match.Send());
        const auto results = book.Merge(entries, taken, Game::GameManager::Instance()->LoadedPlayers());
        benchmark::DoNotOptimize(results);
    }
    // Divides the sum by the number of iterations, giving bytes per match: a sum of 2,000,000 over
    // 1,000 iterations shows as 2,000.
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OrchestratorMatchWork)->Unit(benchmark::kMicrosecond);

// The server's identity and the scripted orchestrator's address and certificate.
class BenchServerConfig final : public Game::IDedicatedServerConfig
{
public:
    std::string SessionName() const override { return "srv-bench"; }
    Game::Stage Stage() const override { return Game::Stage::Prod; }
    std::string Region() const override { return {}; }
    std::string MapCreatorId() const override { return {}; }
    std::string MapName() const override { return {}; }
    std::string ServerType() const override { return {}; }
    bool BotsEnabled() const override { return false; }
    bool DifficultyAsNickname() const override { return false; }
    std::string OrchestratorServiceAddress() const override { return address; }
    // Must equal the address written to catalog.json in BM_OrchestratorFrameStep, or the
    // certificate is not found.
    std::string OrchestratorServiceCert() const override { return "Assets/Cert/bench/orchestrator.txt"; }
    // The same id as in Reservation(), so the configured server and the reserved one agree.
    std::string ServerId() const override { return "srv-bench"; }

    // Filled in at run time, because the scripted server's address is known only once it has been
    // constructed.
    std::string address;
};

// Brings a client to the idle state over a real stream, then times its frame step alone. The match
// lives in an inner scope so that it ends before the configuration is withdrawn and the folder
// removed.
void BM_OrchestratorFrameStep(benchmark::State& state)
{
    std::random_device random;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vantrel-orchestrator-bench-" + std::to_string(random()));
    std::filesystem::create_directories(root / "content");
    std::ofstream(root / "content/orchestrator.txt")
        << Vantrel::Testing::TestCertificate::Generate().CertificatePem();
    std::ofstream(root / "content/catalog.json")
        << R"({"locations":[{"address":"Assets/Cert/bench/orchestrator.txt","internalId":"orchestrator.txt"}]})";
    Vantrel::Testing::ScriptedServer orchestratorServer;
    // The default script answers the lifecycle method with a plain Response.
    orchestratorServer.SetDefault("/orchestrator.Orchestrator/ReportDedicatedServerLifecycle",
                                  Vantrel::Testing::CallScript().Answer(orchestrator::Response()));
    BenchServerConfig config;
    config.address = orchestratorServer.Url();
    // Set before the match creates its client. The instance is a pointer to a local object, so it
    // has to be cleared again before this function returns.
    Game::IDedicatedServerConfig::SetInstance(&config);
    Vantrel::Platform::Content::ContentSettings settings;
    settings.RuntimePath = (root / "content").string();
    settings.BuiltInCatalog = "catalog.json";
    settings.CacheFolder = (root / "cache").string();
    {
        BenchMatch match(settings);
        Game::OrchestratorServiceClient& client = match.Client();
        client.UpdateLifecycle(Game::OrchestratorServiceClient::Lifecycle::Ready);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Goes on while an update is still due or a report is under way, for at most 30 seconds.
        // The sleep leaves real time for the connection to make progress between frames.
        while ((client.ShouldReportUpdatedLifecycle() || client.IsReporting()) &&
               std::chrono::steady_clock::now() < until)
        {
            match.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An update still due here means the time ran out, since the loop otherwise ends only when
        // nothing is due.
        if (client.ShouldReportUpdatedLifecycle())
        {
            state.SkipWithError("the Ready snapshot was not written");
        }
        else
        {
            for (auto _ : state)
            {
                // Called directly and not through an engine step, so the rest of the frame stays
                // out of the figure. ClobberMemory makes the compiler treat memory as read and
                // changed, which keeps the step's writes.
                client.FrameStep();
                benchmark::ClobberMemory();
            }
        }
        // The client goes first, while the engine and the scripted server still run. The 30 frames
        // after it, at least 30 ms of real time, let its stream wind down.
        Vantrel::Platform::Object::Destroy(&client.gameObject());
        for (int frame = 0; frame < 30; ++frame)
        {
            match.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The configuration is a local and is about to go out of scope.
    Game::IDedicatedServerConfig::SetInstance(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

// No unit is set, so times are shown in nanoseconds, which suits a target below one microsecond.
BENCHMARK(BM_OrchestratorFrameStep);

} // namespace
