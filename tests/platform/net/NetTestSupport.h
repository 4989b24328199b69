/*
 * Gives the networking tests a behaviour that logs what happens to it, a recorder for a runner's
 * callbacks, and a fixture that runs several peers in one process. SetUp builds a fresh engine and
 * registers an inactive template carrying a Probe, AddPeer starts a runner on the shared loopback
 * network, and Step moves the peers forward together by stepping that one engine. A tick stamp
 * travels from OnInput through the input record into the probe's journal, so a test can compare
 * the tick an input was made for with the tick that consumed it. Network conditions have to be
 * chosen before the first peer is added.
 */
#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkArray.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkDictionary.h"
#include "platform/net/NetworkLinkedList.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkString.h"
#include "platform/net/Networked.h"
#include "platform/net/Rpc.h"
#include "platform/net/TickTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{

enum class ProbeState : std::int32_t
{
    Idle = 0,
    Running = 1,
    Done = 2,
};
VANTREL_NET_ENUM(ProbeState, Idle, Done)

struct ProbeRecord
{
    std::int32_t Count = 0;
    float Ratio = 0.0f; // stays raw inside a record
    NetworkString<8> Name;
    bool Flag = false;
};
VANTREL_NET_STRUCT(ProbeRecord, Count, Ratio, Name, Flag)

// A 40-byte input record like the game's.
struct ProbeInput
{
    float MoveX = 0.0f;
    float MoveY = 0.0f;
    bool AutoRun = false;
    // Spells out the three bytes between the bool and the next integer, so Stamp starts at 4 + 4 +
    // 1 + 3 = 12 with no hidden padding.
    std::uint8_t filler[3] = {};
    std::int32_t Stamp = 0; // the tick the input was made for
    std::int32_t Jump = 0;
    std::int32_t Spare[5] = {};
};
// 4 + 4 + 1 + 3 + 4 + 4 + 20 = 40; a new field has to take its bytes from Spare to keep the size.
static_assert(sizeof(ProbeInput) == 40);

// What one peer's Probe saw.
struct ProbeJournal
{
    std::vector<std::int32_t> counterPrevious; // previous value at each change of Counter
    // Grows in step with counterPrevious, so the same index in both describes one change.
    std::vector<std::int32_t> counterSeen;     // value at each change of Counter
    int stateChanges = 0;
    std::vector<std::string> calls;                            // "<rpc> from <source player id>"
    // One entry is added per FixedUpdateNetwork call that had input, so a tick that is run again
    // appears again.
    std::vector<std::pair<std::int32_t, std::int32_t>> inputs; // (tick, stamp) seen in FixedUpdateNetwork
    int spawned = 0;
    int despawned = 0;
    // Also false before any despawn, so it means something only once despawned is above 0. A later
    // despawn overwrites it.
    bool despawnedHadState = false;
    // Stays -1 until Spawned has run, which tells a probe that never spawned from one that spawned
    // with a Counter of 0.
    std::int32_t counterAtSpawn = -1;
    int authorityChanges = 0;
};

// A networked behaviour with one property of each kind and one remote procedure call per source and target.
class Probe : public Cloneable<Probe, NetworkBehaviour>
{
public:
    // The initialisers of these members pass this, and the copy constructor leaves the members
    // out, so each clone builds properties bound to itself and not to the template.
    Networked<std::int32_t> Counter{this, "Counter", &Probe::OnCounterChanged};
    Networked<float> Speed{this, "Speed"};
    Networked<ProbeState> State{this, "State", &Probe::OnStateChanged};
    Networked<NetworkString<16>> Label{this, "Label"};
    Networked<ProbeRecord> Record{this, "Record"};
    Networked<double> Precise{this, "Precise"};
    Networked<TickTimer> Timer{this, "Timer"};
    NetworkArray<std::int32_t, 3> Slots{this, "Slots"};
    NetworkDictionary<std::int32_t, std::int32_t, 4> Scores{this, "Scores"};
    NetworkLinkedList<std::int32_t, 3> Queue{this, "Queue"};

    // The number given to Called is an index into its name table, so the numbers of these nine
    // calls and the order of that table have to change together.
    Rpc<RpcSources::StateAuthority, RpcTargets::StateAuthority> RPC_SA_SA{this, "RPC_SA_SA",
                                                                          &Probe::Called<0>};
    Rpc<RpcSources::StateAuthority, RpcTargets::InputAuthority> RPC_SA_IA{this, "RPC_SA_IA",
                                                                          &Probe::Called<1>};
    Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_SA_All{this, "RPC_SA_All", &Probe::Called<2>};
    Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority> RPC_IA_SA{this, "RPC_IA_SA",
                                                                          &Probe::Called<3>};
    Rpc<RpcSources::InputAuthority, RpcTargets::InputAuthority> RPC_IA_IA{this, "RPC_IA_IA",
                                                                          &Probe::Called<4>};
    Rpc<RpcSources::InputAuthority, RpcTargets::All> RPC_IA_All{this, "RPC_IA_All", &Probe::Called<5>};
    Rpc<RpcSources::All, RpcTargets::StateAuthority> RPC_Any_SA{this, "RPC_Any_SA", &Probe::Called<6>};
    Rpc<RpcSources::All, RpcTargets::InputAuthority> RPC_Any_IA{this, "RPC_Any_IA", &Probe::Called<7>};
    Rpc<RpcSources::All, RpcTargets::All> RPC_Any_All{this, "RPC_Any_All", &Probe::Called<8>};
    // The argument types stand in the same order as the parameters of OnArgs, which takes the
    // larger ones by const reference.
    Rpc<RpcSources::All, RpcTargets::All, std::string, std::int32_t, bool, ProbeRecord,
        std::vector<std::int32_t>, ProbeState>
        RPC_Args{this, "RPC_Args", &Probe::OnArgs};

    // Shared ownership lets a test keep the pointer and read the journal after the probe has been
    // destroyed, for instance to check a despawn.
    std::shared_ptr<ProbeJournal> journal = std::make_shared<ProbeJournal>();
    // Both hooks are copied to clones, so hooks set on the template before a spawn also run on the
    // instances cloned from it.
    std::function<void(Probe&)> onSpawned;
    std::function<void(Probe&)> onTick;
    // The arguments of the last RPC_Args received.
    std::string lastText;
    std::int32_t lastNumber = 0;
    bool lastFlag = false;
    ProbeRecord lastRecord;
    std::vector<std::int32_t> lastArray;
    ProbeState lastState = ProbeState::Idle;

    Probe() = default;
    // Copies the base and the two hooks. The journal is left out on purpose: its default
    // initialiser then gives each clone an empty one, whereas a copied pointer would mix the
    // records of several peers.
    Probe(const Probe& other)
        : Cloneable<Probe, NetworkBehaviour>(other), onSpawned(other.onSpawned), onTick(other.onTick)
    {
    }

    void Spawned() override
    {
        ++journal->spawned;
        // Read before the hook runs, so a value the hook assigns to Counter cannot pass for the
        // value the probe spawned with.
        journal->counterAtSpawn = Counter;
        if (onSpawned)
        {
            onSpawned(*this);
        }
    }
    void Despawned(NetworkRunner&, bool hasState) override
    {
        ++journal->despawned;
        journal->despawnedHadState = hasState;
    }
    void FixedUpdateNetwork() override
    {
        ProbeInput input;
        // A tick without input leaves no entry, so gaps in the tick numbers show where input was
        // absent.
        if (GetInput(input))
        {
            journal->inputs.emplace_back(Runner()->Tick().Raw, input.Stamp);
        }
        // Runs with or without input, and after the entry above, so the hook already finds this
        // tick in the journal.
        if (onTick)
        {
            onTick(*this);
        }
    }
    void InputAuthorityChanged() override { ++journal->authorityChanges; }

private:
    // The old value comes in as the argument while Counter already holds the new one. A change
    // from 3 to 5 adds 3 to counterPrevious and 5 to counterSeen.
    void OnCounterChanged(const std::int32_t& previous)
    {
        journal->counterPrevious.push_back(previous);
        journal->counterSeen.push_back(Counter);
    }
    void OnStateChanged() { ++journal->stateChanges; }
    // One handler body serves nine calls, told apart by N. RPC_IA_SA is bound to Called<3>, so a
    // call from player 2 is recorded as "IA_SA from 2". N has to stay within 0 to 8, the bounds of
    // the table.
    template <int N> void Called(const RpcInfo& info)
    {
        static const char* const names[] = {"SA_SA",  "SA_IA",  "SA_All", "IA_SA",  "IA_IA",
                                            "IA_All", "Any_SA", "Any_IA", "Any_All"};
        journal->calls.push_back(std::string(names[N]) + " from " + std::to_string(info.Source.PlayerId()));
    }
    // Keeps the latest arguments and overwrites those of the call before. It takes no RpcInfo, so
    // its journal entry is plain "Args" without a source.
    void OnArgs(const std::string& text, std::int32_t number, bool flag, const ProbeRecord& record,
                const std::vector<std::int32_t>& array, ProbeState state)
    {
        lastText = text;
        lastNumber = number;
        lastFlag = flag;
        lastRecord = record;
        lastArray = array;
        lastState = state;
        journal->calls.push_back("Args");
    }
};

// Records the session callbacks of one runner and provides its input.
class CallbackRecorder : public INetworkRunnerCallbacks
{
public:
    std::vector<PlayerRef> joined;
    std::vector<PlayerRef> left;
    std::vector<ShutdownReason> shutdowns;
    std::vector<NetConnectFailedReason> connectFailures;
    int connected = 0;
    int disconnected = 0;
    int inputsMissing = 0;
    // Read at each connect request, so it has to be set before the client's request arrives.
    bool refuseRequests = false;
    // When false, OnInput leaves the runner's input record untouched.
    bool provideInput = true;

    void OnPlayerJoined(NetworkRunner&, PlayerRef player) override { joined.push_back(player); }
    void OnPlayerLeft(NetworkRunner&, PlayerRef player) override { left.push_back(player); }
    void OnShutdown(NetworkRunner&, ShutdownReason reason) override { shutdowns.push_back(reason); }
    void OnConnectedToServer(NetworkRunner&) override { ++connected; }
    void OnDisconnectedFromServer(NetworkRunner&) override { ++disconnected; }
    void OnConnectFailed(NetworkRunner&, const NetAddress&, NetConnectFailedReason reason) override
    {
        connectFailures.push_back(reason);
    }
    void OnConnectRequest(NetworkRunner&, NetworkConnectRequest& request,
                          std::span<const std::uint8_t>) override
    {
        if (refuseRequests)
        {
            request.Refuse("not on the list");
        }
    }
    void OnInput(NetworkRunner& runner, NetworkInput& input) override
    {
        if (provideInput)
        {
            ProbeInput record;
            // Stamps the input with the runner's tick at the time of asking. Probe stores this
            // next to the tick that reads it, so a pair such as (120, 120) means the input was
            // used in the tick it was made for.
            record.Stamp = runner.Tick().Raw;
            input.Set(record);
        }
    }
    void OnInputMissing(NetworkRunner&, PlayerRef, NetworkInput&) override { ++inputsMissing; }
};

// A session of runners in one process over the in-memory loopback, stepped at 60 frames per second.
class LoopbackSession : public ::testing::Test
{
protected:
    // The engine is handed this fixed delta instead of a measured one, so Step(60) simulates one
    // second regardless of how fast the test runs.
    static constexpr float kFrame = 1.0f / 60.0f;

    struct Peer
    {
        // Not owned: the component lives in the engine and the pointer dangles once TearDown has
        // reset it.
        NetworkRunner* runner = nullptr;
        std::unique_ptr<CallbackRecorder> callbacks;
    };

    void SetUp() override
    {
        _engine = std::make_unique<Engine>();
        _logs = std::make_shared<std::vector<std::string>>();
        // The sink holds its own share of the list because it stays installed after TearDown;
        // capturing the fixture would leave it writing to a destroyed object.
        auto logs = _logs;
        Debug::SetSink(
            [logs](LogType type, std::string_view message)
            {
                // Plain log lines are dropped, so tests can look in _logs for warnings and errors
                // alone.
                if (type != LogType::Log)
                {
                    logs->emplace_back(message);
                }
            });
        GameObject& templateObject = GameObject::Create("ProbeTemplate");
        // Switched off before the components are added, so the template is not active with a
        // component on it; it serves as the source for spawned instances.
        templateObject.SetActive(false);
        templateObject.AddComponent<NetworkObject>("Probe");
        templateObject.AddComponent<Probe>();
        _templates.Register(*templateObject.GetComponent<NetworkObject>());
        _template = templateObject.GetComponent<NetworkObject>();
    }

    void TearDown() override
    {
        _engine.reset(); // shuts the runners down while their listeners still exist
        _peers.clear();
    }

    // Call it before the first AddPeer. Peers keep the transport of the network they were started
    // on, so one added after a replacement could not meet them.
    void UseNetwork(LinkConditions conditions, std::uint32_t seed = 7)
    {
        _network = LoopbackNetwork::Create(conditions, seed);
    }

    // Starts a runner but does not step, so the start may still be pending on return; _lastStart
    // holds its task.
    Peer& AddPeer(GameMode mode, int maxPlayers = 4, std::string session = "room",
                  const std::function<void(StartGameArgs&)>& customise = {})
    {
        if (!_network)
        {
            UseNetwork({});
        }
        auto peer = std::make_unique<Peer>();
        GameObject& object = GameObject::Create(std::string("Runner") + GameModeName(mode));
        peer->runner = &object.AddComponent<NetworkRunner>();
        peer->callbacks = std::make_unique<CallbackRecorder>();
        // Registered before StartGame, so callbacks raised during the start are recorded too.
        peer->runner->AddCallbacks(*peer->callbacks);
        StartGameArgs args;
        args.Mode = mode;
        args.SessionName = std::move(session);
        args.Region = "EU";
        args.PlayerCount = maxPlayers;
        args.Templates = &_templates;
        // A single-player runner talks to no one and gets no transport.
        if (mode != GameMode::Single)
        {
            args.Transport = _network->CreateTransport();
        }
        // Runs after the defaults are filled in, so it can override any of them.
        if (customise)
        {
            customise(args);
        }
        _lastStart = peer->runner->StartGame(std::move(args));
        // The vector holds pointers, so the returned reference stays valid when later peers make
        // it grow.
        _peers.push_back(std::move(peer));
        return *_peers.back();
    }

    // Adds a client and steps until it has joined (or failed).
    Peer& JoinClient(int maxFrames = 200, const std::function<void(StartGameArgs&)>& customise = {})
    {
        Peer& peer = AddPeer(GameMode::Client, 4, "room", customise);
        // Takes its own copy of the task, since the next AddPeer overwrites _lastStart.
        Task<StartGameResult> start = _lastStart;
        for (int i = 0; i < maxFrames && !start.IsCompleted(); ++i)
        {
            Step();
        }
        // Checks that the start ended, not that it succeeded; a refused client passes here too,
        // and the test reads the outcome from the task.
        EXPECT_TRUE(start.IsCompleted());
        return peer;
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            _engine->Step(kFrame);
        }
    }

    // Steps until the condition holds; the number of frames it took, or -1.
    int StepUntil(const std::function<bool()>& condition, int maxFrames = 600)
    {
        for (int i = 0; i <= maxFrames; ++i)
        {
            // Checked before stepping, so a condition that already holds returns 0. Success is
            // therefore any result of 0 or more, not a nonzero one.
            if (condition())
            {
                return i;
            }
            Step();
        }
        return -1;
    }

    // Gives null both when this runner does not know the id and when the object has no Probe.
    static Probe* ProbeOf(NetworkRunner& runner, NetworkId id)
    {
        NetworkObject* object = nullptr;
        return runner.TryFindObject(id, object) ? object->GetComponent<Probe>() : nullptr;
    }

    std::unique_ptr<Engine> _engine;
    std::shared_ptr<std::vector<std::string>> _logs;
    std::shared_ptr<LoopbackNetwork> _network;
    // One table serves all peers, so a template id means the same template on each of them.
    NetworkPrefabTable _templates;
    NetworkObject* _template = nullptr;
    std::vector<std::unique_ptr<Peer>> _peers;
    Task<StartGameResult> _lastStart;
};

} // namespace Vantrel::Platform::Net::Testing
