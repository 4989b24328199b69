/*
 * Checks that the session records reach another peer unchanged by two routes: networked properties
 * written on the host and read on the client, and a call made on the client and handled on the
 * host. The fixture starts the host, then joins a client; the test spawns one carrier object for
 * the client's player and compares both ends. Arrival takes several steps, so each route is waited
 * for before its values are compared.
 */
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/session/records/PlayerHero.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "match/core/session/records/SpawnPlayerArgs.h"
#include "platform/net/Rpc.h"
#include "tests/session/support/SessionTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::RpcSources;
using Platform::Net::RpcTargets;

// Carries the records as networked properties and as the arguments of a call, like the player record does.
class RecordCarrier final : public Platform::Cloneable<RecordCarrier, Platform::Net::NetworkBehaviour>
{
public:
    Platform::Net::Networked<NetworkRoomInfo> Room{this, "Room"};
    Platform::Net::Networked<PlayerInfoNetworkStruct> Info{this, "Info"};
    Platform::Net::Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, SpawnPlayerArgs,
                       std::vector<DeckItemNetworkStruct>, std::vector<PlayerHero>>
        RPC_UpdateHero{this, "RPC_UpdateHero", &RecordCarrier::OnUpdateHero};

    RecordCarrier() = default;
    // Passes on only the base, so the networked members and the call are built by their own
    // initialisers and bind to the new object's this. A defaulted copy would copy these members
    // from the template instead.
    RecordCarrier(const RecordCarrier& other) : Cloneable(other) {}

    // Raised by the handler; the test waits on it to know that the arguments below have been
    // filled.
    int calls = 0;
    SpawnPlayerArgs args;
    std::vector<DeckItemNetworkStruct> deck;
    std::vector<PlayerHero> heroes;

private:
    void OnUpdateHero(const SpawnPlayerArgs& a, const std::vector<DeckItemNetworkStruct>& d,
                      const std::vector<PlayerHero>& h)
    {
        ++calls;
        args = a;
        deck = d;
        heroes = h;
    }
};

class RecordTransportTest : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before any peer or template is made, and the host runs a step
        // before the client joins it.
        LoopbackPeers::SetUp();
        UseNetwork({0.05, 0.0, 0.05}, 3);
        _template = &MakeTemplate<RecordCarrier>("RecordCarrier");
        _host = &StartPeer(GameMode::Host);
        Step();
        _client = &JoinClient();
    }

    NetworkObject* _template = nullptr;
    NetworkRunner* _host = nullptr;
    NetworkRunner* _client = nullptr;
};

TEST_F(RecordTransportTest, RecordsSurviveANetworkedPropertyAndACall)
{
    // Spawning for the client's player is what lets the client make a call whose source is
    // InputAuthority.
    NetworkObject* object = _host->Spawn(*_template, std::nullopt, std::nullopt, _client->LocalPlayer());
    ASSERT_NE(object, nullptr);
    RecordCarrier& origin = *object->GetComponent<RecordCarrier>();
    NetworkRoomInfo room;
    room.MatchmakeId = "mm-1";
    room.Region = "asia";
    room.RoomName = "Room ünicode";
    room.MapCreatorId = NetworkRoomInfo::OfficialCreatorId;
    room.MapName = "Tower";
    room.MatchType = MatchType::TimeAttack;
    room.Mode = Data::ModeType::CrownChaser;
    room.LobbySessionState = LobbySessionState::GroupLeaderInLobby;
    PlayerInfoNetworkStruct info;
    info.Uid = "user:device";
    info.Nickname = "Runner";
    info.Mmr = 1234.567f;
    info.Accuracy = 0.123f;
    info.Ranked = true;
    info.HostModePlayerRef = _client->LocalPlayer();
    // Filled at index 5, and the heroes at index 2, so the entries before them keep their defaults
    // and an element that lands in the wrong place breaks the comparison.
    info.DeckItems[5] = DeckItemNetworkStruct{20001, true, 2, 3, 1};
    info.PlayerHeroes[2] = PlayerHero{4, 5, 401};
    origin.Room = room;
    origin.Info = info;

    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // Looked up again on each try, because the object may not have reached the
                      // client yet and the result is then null.
                      RecordCarrier* copy = On<RecordCarrier>(*_client, object->Id());
                      return copy != nullptr && copy->Info.Get() == info;
                  }),
              0);
    RecordCarrier& copy = *On<RecordCarrier>(*_client, object->Id());
    EXPECT_EQ(copy.Room.Get(), room);
    EXPECT_EQ(copy.Info.Get().Mmr, 1234.567f) << "records carry floats unscaled";

    SpawnPlayerArgs args;
    args.Uid = "user:device";
    // 300 letters are given and 128 are expected at the host, while the comparison of the whole
    // record must still hold against the sender's args.
    args.PlayerName = std::string(300, 'z');
    args.MasteryExp = 0.3333f;
    args.HeroID = 4;
    const std::vector<DeckItemNetworkStruct> deck = {{1, true, 1, 1, 1}, {2, false, 3, 4, 1}};
    // The last hero is all zeros and must still be counted, so three elements arrive and not two.
    const std::vector<PlayerHero> heroes = {{4, 5, 401}, {6, 1, 601}, {0, 0, 0}};
    // Called on the client's copy; the handler runs on the host's origin, which is where the
    // results are read.
    copy.RPC_UpdateHero(args, deck, heroes);
    ASSERT_GE(StepUntil([&] { return origin.calls == 1; }), 0);
    EXPECT_EQ(origin.args.PlayerName.Length(), 128u);
    EXPECT_EQ(origin.args.MasteryExp, 0.3333f);
    EXPECT_EQ(origin.args, args);
    EXPECT_EQ(origin.deck, deck);
    EXPECT_EQ(origin.heroes, heroes) << "arrays travel as a count and the elements";
}

} // namespace
} // namespace Vantrel::Engine::Testing
