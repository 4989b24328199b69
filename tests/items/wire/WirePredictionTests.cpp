#include "platform/net/LinkConditions.h"
#include "platform/physics/Physics.h"
#include "tests/items/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// One peer's newest run of each tick: the wire's and the movement's state words and the position's bits.
struct PeerTicks
{
    std::map<std::int32_t, std::vector<std::uint32_t>> words;
    std::map<std::int32_t, WireStates> states;
    std::map<std::int32_t, bool> resimulated;
    // The state after the forward run of each tick.
    std::map<std::int32_t, WireStates> forward;

    void Keep(NetworkRunner& peer, VTHeroController& runner)
    {
        const std::int32_t tick = peer.Tick().Raw;
        const WireAbilityNetworkState& wire = WireState(runner);
        const HeroMovementController& movement = *runner.NetworkCC();
        std::vector<std::uint32_t>& kept = words[tick];
        kept.assign(wire.StateWords(), wire.StateWords() + wire.StateWordCount());
        kept.insert(kept.end(), movement.StateWords(), movement.StateWords() + movement.StateWordCount());
        const Vector3 at = runner.transform().Position();
        for (const float f : {at.x, at.y, at.z})
        {
            kept.push_back(std::bit_cast<std::uint32_t>(f));
        }
        states[tick] = wire.WireState.Get();
        resimulated[tick] = peer.IsResimulation();
        if (peer.IsForward())
        {
            forward[tick] = wire.WireState.Get();
        }
    }

    static WireAbilityNetworkState& WireState(VTHeroController& runner)
    {
        return *runner.GetComponent<WireAbilityNetworkState>();
    }
};

// A dedicated server and one client over a slow and uneven link: the client predicts its own runner, which
// swings on a wire, and runs ticks again whenever the server's state arrives.
TEST_F(WireRunners, APredictingClientsSwingEqualsTheServersBitForBit)
{
    NetworkRunner& server = StartPeer(GameMode::Server);
    NetworkRunner& client = StartPeer(GameMode::Client);
    const PlayerRef owner = client.LocalPlayer();
    SpawnTickLog(server, owner);
    VTHeroController& authoritative = SpawnRunner(server, owner, 0.0f, true, {&server, &client});
    ASSERT_GE(StepUntil([&] { return TickLogOf(client) != nullptr; }), 0);
    VTHeroController& predicted = *RunnerOf(client, owner);
    ASSERT_TRUE(predicted.HasInputAuthority());
    // Each peer's copy stands on a layer of its own: the peers share this process's physics world.
    constexpr int kFirstPeerLayer = 24;
    Platform::Physics::IgnoreLayerCollision(kFirstPeerLayer, kFirstPeerLayer + 1, true);
    authoritative.gameObject().SetLayer(kFirstPeerLayer);
    predicted.gameObject().SetLayer(kFirstPeerLayer + 1);
    AddFloor();
    AddWireCeiling(Wire(authoritative).HandPosition().y + 5.0f, -40.0f, 40.0f);
    _network->SetConditions({0.06, 0.015, 0.0});
    Step(30);

    PeerTicks onServer;
    PeerTicks onClient;
    TickLogOf(server)->onTick = [&](NetworkRunner& peer) { onServer.Keep(peer, authoritative); };
    TickLogOf(client)->onTick = [&](NetworkRunner& peer) { onClient.Keep(peer, predicted); };
    const std::int32_t shot = client.PredictedTick().Raw + 10;
    player.moveX = 1.0f;
    player.holdFrom = shot;
    player.holdUntil = shot + 18; // let go during the swing
    ASSERT_GE(StepUntil([&] { return onServer.states.size() > 0 && server.Tick().Raw > shot + 90; }, 600), 0);
    TickLogOf(server)->onTick = nullptr;
    TickLogOf(client)->onTick = nullptr;

    // The server's first swing of this shot.
    std::int32_t latch = 0;
    std::int32_t end = 0;
    for (const auto& [tick, state] : onServer.states)
    {
        if (tick < shot)
        {
            continue;
        }
        if (state == WireStates::HookedWire && latch == 0)
        {
            latch = tick;
        }
        if (latch != 0 && state != WireStates::HookedWire)
        {
            end = tick;
            break;
        }
    }
    ASSERT_NE(latch, 0) << "the server latched the hook";
    ASSERT_GT(end, latch + 6) << "and swung on it";

    // Only the server latches: from the first tick the client ran again from the server's latched state on,
    // its newest run of every tick of the swing equals the server's.
    int compared = 0;
    int again = 0;
    for (std::int32_t tick = latch + 4; tick < end; ++tick)
    {
        if (!onClient.words.count(tick) || !onServer.words.count(tick))
        {
            continue;
        }
        ++compared;
        again += onClient.resimulated[tick] ? 1 : 0;
        const std::vector<std::uint32_t>& mine = onClient.words[tick];
        const std::vector<std::uint32_t>& theirs = onServer.words[tick];
        ASSERT_EQ(mine.size(), theirs.size());
        for (std::size_t i = 0; i < mine.size(); ++i)
        {
            EXPECT_EQ(mine[i], theirs[i])
                << std::bit_cast<float>(mine[i]) << " vs " << std::bit_cast<float>(theirs[i]) << " tick "
                << tick << " (latched at " << latch << "), word " << i << " of " << mine.size()
                << (onClient.resimulated[tick] ? ", run again" : "");
        }
    }
    EXPECT_GT(compared, 3);
    EXPECT_GT(again, 0) << "the client ran swing ticks again";
    // The client shot the wire itself in its forward run of the press's tick; runs of that tick again do not
    // shoot (the press counts once), and the server's state brings the shot back to them.
    ASSERT_TRUE(onClient.forward.count(shot));
    EXPECT_EQ(onClient.forward[shot], WireStates::ShotWire);
}

} // namespace
} // namespace Vantrel::Engine::Testing
