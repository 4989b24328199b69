/*
 * Declares records and a networked behaviour the way a game does, then checks both ends of the
 * mechanism: how the declared properties are laid out as 32-bit state words, and how calls and
 * state changes travel between a host and a client. The fixture registers one player template,
 * which the tests spawn through a runner. A client's call runs on the host's copy, whose writes
 * then reach the client's copy as state.
 */
#include "NetTestSupport.h"

#include <bit>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// Records as the game declares them.
struct DeckItemRecord
{
    std::int32_t ItemId = 0;
    bool Equipped = false;
    std::int32_t Count = 0;
    std::int32_t Level = 0;
    std::int32_t PresetNumber = 0;
};
// As a networked element this record takes five words, one for each field in the order listed
// here, so field n of element i in an array lies at the array's offset + 5 * i + n.
VANTREL_NET_STRUCT(DeckItemRecord, ItemId, Equipped, Count, Level, PresetNumber)

struct HeroRecord
{
    std::int32_t HeroID = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SelectedSkinID = 0;
};
VANTREL_NET_STRUCT(HeroRecord, HeroID, HeroLevel, SelectedSkinID)

struct SpawnArgs
{
    NetworkString<128> Uid;
    NetworkString<128> PlayerName;
    float Mmr = 0.0f;
    bool Ranked = false;
    std::int32_t HeroID = 0;
    std::int32_t HeroLevel = 0;
    std::int32_t SkinID = 0;
    std::int32_t MasteryLevel = 0;
    float MasteryExp = 0.0f;
    bool HasBattlePass = false;
};
VANTREL_NET_STRUCT(SpawnArgs, Uid, PlayerName, Mmr, Ranked, HeroID, HeroLevel, SkinID, MasteryLevel,
                   MasteryExp, HasBattlePass)

// A player record declared one line per networked property, in order, and one line per call.
class PlayerRecord : public Cloneable<PlayerRecord, NetworkBehaviour>
{
public:
    // Declaration order is the wire layout: each member takes the words after those of the member
    // before it, so inserting, removing or reordering one shifts all that follow. A 128-character
    // string takes 129 words, so Uid fills words 0 to 128 and PlayerName starts at 129.
    Networked<NetworkString<128>> Uid{this, "Uid"};
    Networked<NetworkString<128>> PlayerName{this, "PlayerName"};
    Networked<std::int32_t> AccountLevel{this, "AccountLevel"};
    Networked<float> Mmr{this, "Mmr"};
    Networked<bool> Ranked{this, "Ranked"};
    // Shares its change handler with SkinID, so a call that changes both raises two notifications,
    // not one.
    Networked<std::int32_t> HeroID{this, "HeroID", &PlayerRecord::OnPlayerInfoChanged};
    Networked<std::int32_t> HeroLevel{this, "HeroLevel"};
    Networked<std::int32_t> SkinID{this, "SkinID", &PlayerRecord::OnPlayerInfoChanged};
    Networked<std::int32_t> MasteryLevel{this, "MasteryLevel"};
    Networked<float> MasteryExp{this, "MasteryExp"};
    NetworkArray<DeckItemRecord, 6> DeckItems{this, "DeckItems"};
    NetworkArray<HeroRecord, 6> PlayerHeroes{this, "PlayerHeroes"};
    Networked<float> Score{this, "Score"};
    Networked<std::uint8_t> WinCount{this, "WinCount"};
    Networked<std::uint8_t> Life{this, "Life"};
    Networked<std::uint8_t> LastRank{this, "LastRank"};
    Networked<Vector3> LastPosition{this, "LastPosition"};
    Networked<double> Rtt{this, "Rtt"};
    Networked<bool> Ready{this, "Ready"};
    Networked<bool> RoundWin{this, "RoundWin"};
    Networked<std::int32_t> DeathTime{this, "DeathTime"};
    Networked<double> AliveTime{this, "AliveTime"};
    Networked<bool> IsMatchmaking{this, "IsMatchmaking"};
    Networked<bool> HasBattlePass{this, "HasBattlePass"};
    Networked<std::int32_t> RunnerSwitchingResetCount{this, "RunnerSwitchingResetCount"};
    NetworkArray<HeroRecord, 3> SwitchingRunners{this, "SwitchingRunners"};

    // The template arguments fix who may call and where the handler runs, then the argument types;
    // OnUpdateHero must take those types in this order, followed by the RpcInfo.
    Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, SpawnArgs, std::vector<DeckItemRecord>,
        std::vector<HeroRecord>>
        RPC_UpdateHero{this, "RPC_UpdateHero", &PlayerRecord::OnUpdateHero};
    Rpc<RpcSources::StateAuthority, RpcTargets::All> RPC_StartGameInLobby{this, "RPC_StartGameInLobby",
                                                                          &PlayerRecord::OnStartGameInLobby};

    // Plain members, not networked: each peer's copy keeps its own tallies, which lets a test tell
    // where a handler ran.
    int infoChanges = 0;
    int starts = 0;
    SpawnArgs lastArgs;
    std::size_t lastDeckSize = 0;

    PlayerRecord() = default;
    // Passes just the base on. The members left out of the initializer list run their default
    // initializers, so the networked ones bind to the new object's own this and the tallies start
    // at zero.
    PlayerRecord(const PlayerRecord& other) : Cloneable<PlayerRecord, NetworkBehaviour>(other) {}

private:
    void OnPlayerInfoChanged() { ++infoChanges; }
    void OnUpdateHero(const SpawnArgs& args, const std::vector<DeckItemRecord>& deck,
                      const std::vector<HeroRecord>& heroes, const RpcInfo& info)
    {
        (void)heroes;
        (void)info;
        lastArgs = args;
        // Holds the size as received, before the loop below cuts the list to the array's length.
        lastDeckSize = deck.size();
        HeroID = args.HeroID;
        SkinID = args.SkinID;
        PlayerName = args.PlayerName;
        // Bounded by both sizes: a longer deck loses its surplus entries, and a shorter one leaves
        // the remaining elements as they were.
        for (std::size_t i = 0; i < deck.size() && i < DeckItems.Length(); ++i)
        {
            DeckItems.Set(i, deck[i]);
        }
    }
    void OnStartGameInLobby() { ++starts; }
};

class DeclarationTest : public LoopbackSession
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the template is registered with the session it
        // prepares.
        LoopbackSession::SetUp();
        GameObject& playerTemplate = GameObject::Create("PlayerTemplate");
        playerTemplate.SetActive(false);
        playerTemplate.AddComponent<NetworkObject>("Player");
        playerTemplate.AddComponent<PlayerRecord>();
        _templates.Register(*playerTemplate.GetComponent<NetworkObject>());
        _player = playerTemplate.GetComponent<NetworkObject>();
    }
    NetworkObject* _player = nullptr;
};

TEST_F(DeclarationTest, APlayerRecordHasItsDocumentedWordLayout)
{
    Peer& single = AddPeer(GameMode::Single);
    PlayerRecord& record = *single.runner->Spawn(*_player)->GetComponent<PlayerRecord>();
    // The last array starts at 331 and holds three elements of three words, so the state ends at
    // 331 + 9 = 340.
    EXPECT_EQ(record.StateWordCount(), 340u);
    // The gaps follow from the sizes: DeckItems takes 6 * 5 = 30 words (266 to 295), PlayerHeroes
    // 6 * 3 = 18 (296 to 313), a Vector3 three, a double two, and bools and 8-bit values one each.
    const std::pair<const NetworkPropertyBase*, std::uint32_t> offsets[] = {
        {&record.Uid, 0},
        {&record.PlayerName, 129},
        {&record.AccountLevel, 258},
        {&record.Mmr, 259},
        {&record.HeroID, 261},
        {&record.MasteryExp, 265},
        {&record.DeckItems, 266},
        {&record.PlayerHeroes, 296},
        {&record.Score, 314},
        {&record.WinCount, 315},
        {&record.LastRank, 317},
        {&record.LastPosition, 318},
        {&record.Rtt, 321},
        {&record.Ready, 323},
        {&record.AliveTime, 326},
        {&record.IsMatchmaking, 328},
        {&record.RunnerSwitchingResetCount, 330},
        {&record.SwitchingRunners, 331},
    };
    for (const auto& [property, offset] : offsets)
    {
        EXPECT_EQ(property->WordOffset(), offset) << property->Name();
    }

    record.Mmr = 1.2345f;
    record.LastPosition = Vector3(1.5f, -2.0004f, 0.0f);
    record.Rtt = 82.5;
    record.Life = 2;
    record.DeckItems.Set(1, DeckItemRecord{12, true, 3, 4, 1});
    const std::uint32_t* words = record.StateWords();
    EXPECT_EQ(static_cast<std::int32_t>(words[259]), 1235) << "floats in thousandths";
    EXPECT_EQ(static_cast<std::int32_t>(words[318]), 1500);
    EXPECT_EQ(static_cast<std::int32_t>(words[319]), -2000);
    // A double keeps its full bits instead of being rounded to thousandths; the low half is in the
    // first word.
    EXPECT_EQ(
        std::bit_cast<double>(static_cast<std::uint64_t>(words[321]) | (std::uint64_t{words[322]} << 32)),
        82.5);
    EXPECT_EQ(words[316], 2u) << "an unsigned 8-bit value in one word";
    // Element 1 starts one element of five words past the array's offset, at word 271: ItemId 12
    // there, and Equipped as 1 in the next word.
    EXPECT_EQ(words[266 + 5], 12u);
    EXPECT_EQ(words[266 + 6], 1u);
    // Reading gives back the rounded value, not the 1.2345 that was assigned.
    EXPECT_FLOAT_EQ(record.Mmr, 1.235f);
}

TEST_F(DeclarationTest, ARecordTravelsInACallAndItsChangesReachEveryPeer)
{
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    // Naming the client's local player gives it input authority over the object, which
    // RPC_UpdateHero demands of its caller.
    NetworkObject* object =
        host.runner->Spawn(*_player, std::nullopt, std::nullopt, client.runner->LocalPlayer());
    Step(10);
    NetworkObject* mine = nullptr;
    // The two peers hold separate copies of the object; the network id is what links them.
    ASSERT_TRUE(client.runner->TryFindObject(object->Id(), mine));
    SpawnArgs args;
    args.Uid = "user-1:device";
    args.PlayerName = "Runner One";
    args.HeroID = 3;
    args.SkinID = 301;
    mine->GetComponent<PlayerRecord>()->RPC_UpdateHero(args, {DeckItemRecord{5, true, 1, 1, 1}},
                                                       {HeroRecord{3, 2, 301}});
    mine->GetComponent<PlayerRecord>()
        ->RPC_StartGameInLobby(); // refused: a client is not the state authority
    Step(20);
    PlayerRecord& served = *object->GetComponent<PlayerRecord>();
    EXPECT_EQ(served.lastArgs.Uid.ToString(), "user-1:device");
    EXPECT_EQ(served.lastDeckSize, 1u);
    PlayerRecord& followed = *mine->GetComponent<PlayerRecord>();
    // OnUpdateHero ran on the host, so the client can have this name, and the deck entry below,
    // just from replicated state.
    EXPECT_EQ(followed.PlayerName.Get().ToString(), "Runner One");
    EXPECT_EQ(followed.DeckItems.Get(0).ItemId, 5);
    EXPECT_EQ(served.infoChanges, 2) << "HeroID and SkinID changed";
    EXPECT_EQ(followed.infoChanges, 2);
    EXPECT_EQ(served.starts + followed.starts, 0);
    // The host holds state authority, so the same call now goes through, and with All as target it
    // runs on the caller as well as on the client.
    served.RPC_StartGameInLobby();
    Step(10);
    EXPECT_EQ(served.starts, 1);
    EXPECT_EQ(followed.starts, 1);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
