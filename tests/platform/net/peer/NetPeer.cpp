// One peer of the two-process ENet test, a real process talking UDP on 127.0.0.1.
//
//   net_peer server <clients> <ticks>   listens on a free port and prints "PORT <n>"; once <clients> have
//   joined
//                                       it spawns a moving object, moves it for <ticks> ticks, holds it still
//                                       for a second, prints "FINAL <x> <y> <z>" and shuts the session down
//                                       with reason 101.
//   net_peer client <port>              joins, follows the object and, when the session ends, prints the last
//                                       position it rendered as "FINAL <x> <y> <z>" and the reason as
//                                       "REASON <n>".
//   net_peer predict-server <ticks>     and
//   net_peer predict-client <port> <walk ticks>  the same with a predicted runner (see PredictionPeer.h).
// Positions are printed as hexadecimal floats, so that the test compares them exactly. Exit code 0 on
// success.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkTransform.h"
#include "tests/platform/net/peer/PredictionPeer.h"
#include "tests/support/process/RealTimeLoop.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

using namespace Vantrel::Platform;
using namespace Vantrel::Platform::Net;
using Vantrel::Testing::RunUntil;

namespace
{

// Server and client both pass this name in StartGameArgs, so the two processes ask for the same
// session.
constexpr const char* kSession = "two-process";

// The object under test. Its position is computed from MovedTicks alone, so the count settles
// where it stands. Only the server gives its template a tick count above zero; on a client
// ticksToMove is 0, the test in FixedUpdateNetwork fails, and the object moves there only by what
// the network brings.
class Mover : public Cloneable<Mover, NetworkTransform>
{
public:
    Networked<std::int32_t> MovedTicks{this, "MovedTicks"};
    // An ordinary field, not a networked one: it is set on the template and reaches a spawned copy
    // through the copy constructor.
    int ticksToMove = 0;
    Vector3 lastRendered;
    bool rendered = false;

    Mover() = default;
    // Only ticksToMove is carried over. MovedTicks has to bind to the new object through its own
    // initialiser, and rendered starts as false, so a copy does not count as seen before its first
    // Render.
    Mover(const Mover& other) : Cloneable<Mover, NetworkTransform>(other), ticksToMove(other.ticksToMove) {}

    void FixedUpdateNetwork() override
    {
        // The count stops at ticksToMove, and the position with it: with 3 the object is placed
        // for counts 1, 2 and 3 and then stays where it is.
        if (MovedTicks < ticksToMove)
        {
            MovedTicks = MovedTicks + 1;
            const float t = static_cast<float>(MovedTicks.Get());
            // Sine and cosine give fractions that a rounded or shortened value would not match. At
            // count 100 the position is about (-9.59, 1.00, -0.99).
            transform().SetPosition(Vector3(std::sin(t * 0.05f) * 10.0f, t * 0.01f, std::cos(t * 0.03f)));
        }
    }
    void Render() override
    {
        // The client reports this value, so the test compares what was shown at render time and
        // not only what arrived.
        lastRendered = transform().Position();
        rendered = true;
    }
};

class Session : public INetworkRunnerCallbacks
{
public:
    // Counts joins and is never lowered; RunServer waits until it reaches the expected number of
    // clients.
    int joined = 0;
    bool ended = false;
    ShutdownReason reason = ShutdownReason::Ok;

    void OnPlayerJoined(NetworkRunner&, PlayerRef) override { ++joined; }
    void OnShutdown(NetworkRunner&, ShutdownReason why) override
    {
        ended = true;
        reason = why;
    }
};

void PrintPosition(const Vector3& p)
{
    // A float widens to double without loss and %a prints each bit of it, so equal text means
    // equal positions.
    std::printf("FINAL %a %a %a\n", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
    // Output into a pipe is normally held in a buffer, so without the flush a waiting reader might
    // see the line only when the process exits.
    std::fflush(stdout);
}

// Both roles build the template through this function, so the client has a registered "Mover" to
// match what the server spawns. The object is inactive before its components are added: it serves
// as a model for copies and is not meant to run itself.
NetworkObject& MakeTemplate(NetworkPrefabTable& templates, int ticksToMove)
{
    GameObject& object = GameObject::Create("MoverTemplate");
    object.SetActive(false);
    auto& networked = object.AddComponent<NetworkObject>("Mover");
    object.AddComponent<Mover>().ticksToMove = ticksToMove;
    templates.Register(networked);
    return networked;
}

int RunServer(int clients, int ticks)
{
    Engine engine;
    NetworkPrefabTable templates;
    NetworkObject& moverTemplate = MakeTemplate(templates, ticks);
    GameObject& host = GameObject::Create("Runner");
    NetworkRunner& runner = host.AddComponent<NetworkRunner>();
    Session session;
    runner.AddCallbacks(session);
    auto transport = std::make_shared<EnetTransport>();
    StartGameArgs args;
    args.Mode = GameMode::Server;
    args.SessionName = kSession;
    args.PlayerCount = clients;
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The number is
    // known only after the start, which is why the transport is kept here and asked for BoundPort.
    args.Address = NetAddress{"127.0.0.1", 0};
    args.Transport = transport;
    args.Templates = &templates;
    auto start = runner.StartGame(args);
    // The engine has not been stepped yet, so a server start has to be complete when StartGame
    // returns; the client below waits for its own.
    if (!start.IsCompleted() || !start.GetResult().Ok)
    {
        std::fprintf(stderr, "server: cannot start\n");
        return 1;
    }
    std::printf("PORT %u\n", static_cast<unsigned>(transport->BoundPort()));
    std::fflush(stdout);

    if (!RunUntil(
            engine, [&] { return session.joined >= clients; }, 30.0))
    {
        std::fprintf(stderr, "server: the clients did not join\n");
        return 2;
    }
    // Spawned only after the expected number of joins, so the movement does not begin while a
    // client is still connecting.
    NetworkObject* mover = runner.Spawn(moverTemplate, Vector3(0, 0, 0));
    Mover& moving = *mover->GetComponent<Mover>();
    if (!RunUntil(
            engine, [&] { return moving.MovedTicks >= ticks; }, 60.0))
    {
        std::fprintf(stderr, "server: the object did not finish moving\n");
        return 3;
    }
    // The wait is counted in the runner's ticks: from tick 500 it lasts until tick 560. The object
    // rests meanwhile, which gives clients time to receive and render the final position before
    // the session ends.
    const std::int32_t stillFrom = runner.Tick().Raw;
    RunUntil(
        engine, [&] { return runner.Tick().Raw >= stillFrom + 60; }, 10.0);
    PrintPosition(mover->transform().Position());
    // The number 101 is cast to the enum so that the client can print it back on its REASON line,
    // showing that the reason crossed the connection.
    runner.Shutdown(false, static_cast<ShutdownReason>(101)).Forget();
    // The session object is destroyed before the engine, as locals go in reverse order, so the
    // runner must let go of it first.
    runner.RemoveCallbacks(session);
    return 0;
}

int RunClient(std::uint16_t port)
{
    Engine engine;
    NetworkPrefabTable templates;
    MakeTemplate(templates, 0);
    GameObject& object = GameObject::Create("Runner");
    NetworkRunner& runner = object.AddComponent<NetworkRunner>();
    Session session;
    runner.AddCallbacks(session);
    StartGameArgs args;
    args.Mode = GameMode::Client;
    args.SessionName = kSession;
    args.Address = NetAddress{"127.0.0.1", port};
    args.Templates = &templates;
    auto start = runner.StartGame(args);
    // Joining needs an exchange with the server, so the engine runs until the start completes. The
    // order of the two tests matters: the result is read only once it exists.
    if (!RunUntil(
            engine, [&] { return start.IsCompleted(); }, 15.0) ||
        !start.GetResult().Ok)
    {
        std::fprintf(stderr, "client: cannot join\n");
        return 1;
    }
    Vector3 last;
    bool seen = false;
    const bool ended = RunUntil(
        engine,
        [&]
        {
            // The position is copied out on each pass, because the spawned objects may be gone
            // once the session has ended. The last copy made is the one printed.
            for (NetworkObject* networked : runner.SpawnedObjects())
            {
                if (const Mover* mover = networked->GetComponent<Mover>();
                    mover != nullptr && mover->rendered)
                {
                    last = mover->lastRendered;
                    seen = true;
                }
            }
            return session.ended;
        },
        90.0);
    runner.RemoveCallbacks(session);
    // An end without a rendered object is a failure too: last would still hold its initial value.
    if (!ended || !seen)
    {
        std::fprintf(stderr, "client: the session did not end as expected\n");
        return 2;
    }
    PrintPosition(last);
    std::printf("REASON %d\n", static_cast<int>(session.reason));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string role = argc > 1 ? argv[1] : "";
    // Each role needs its exact number of arguments, so the argv entries read below exist;
    // anything else falls through to the usage text.
    if (role == "server" && argc == 4)
    {
        return RunServer(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (role == "client" && argc == 3)
    {
        return RunClient(static_cast<std::uint16_t>(std::atoi(argv[2])));
    }
    if (role == "predict-server" && argc == 3)
    {
        return Vantrel::Platform::Net::Testing::RunPredictionServer(std::atoi(argv[2]));
    }
    if (role == "predict-client" && argc == 4)
    {
        return Vantrel::Platform::Net::Testing::RunPredictionClient(
            static_cast<std::uint16_t>(std::atoi(argv[2])), std::atoi(argv[3]));
    }
    std::fprintf(stderr, "usage: net_peer server <clients> <ticks> | net_peer client <port> | net_peer "
                         "predict-server <ticks> | "
                         "net_peer predict-client <port> <walk ticks>\n");
    // Differs from the codes 1 to 4 that the roles return, so a wrong call can be told from a
    // failed run.
    return 64;
}
