/*
 * Tests the local services end to end: a harness runs the server, and generated gRPC stubs call it
 * over a channel as the game client would. Most tests first sign a guest in with a Sync, which
 * creates the account from the default scenario, then make one kind of call and compare the
 * returned user state. Where a call must change nothing, a second Sync reads the account back, as
 * a refused call's answer is no evidence. The expected amounts follow from the scenario's start of
 * 3000 gold and 100 gems.
 */
#include "definition/deck.grpc.pb.h"
#include "definition/hero.grpc.pb.h"
#include "definition/mission.grpc.pb.h"
#include "definition/reward.grpc.pb.h"
#include "definition/shop.grpc.pb.h"
#include "definition/user_data.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"

#include <grpcpp/impl/client_unary_call.h>
#include <grpcpp/support/byte_buffer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ostream>

#include <thread>

namespace Vantrel::Testing::LocalServices
{
namespace
{

class LocalServicesAccounts : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each one has a server of its own that
    // starts without accounts. The account counts checked below rely on that.
    LocalServicesHarness _services;
    const std::string _player = GuestUserId(1);
};

TEST_F(LocalServicesAccounts, AGuestsFirstSyncMakesItsAccountFromTheScenarioAndLaterSyncsFindIt)
{
    grpc::Status status;
    const auto first = _services.SignIn(_player, &status);
    ASSERT_TRUE(status.ok()) << status.error_message();
    EXPECT_EQ(first.userdata().userid(), _player);
    EXPECT_EQ(first.userdata().gold(), 3000);
    EXPECT_EQ(first.userdata().gem(), 100);
    EXPECT_TRUE(first.userdata().nickname().empty()); // the lobby then asks for one
    EXPECT_FALSE(first.userdata().runnertag().empty());
    EXPECT_EQ(first.heroes_size(), 2);
    EXPECT_EQ(first.selectedheroid(), "1");
    EXPECT_EQ(first.selectedskinid(), "101");
    EXPECT_EQ(first.equippeddeckitemids_size(), 6);
    EXPECT_EQ(first.dailymissions_size(), 3);
    EXPECT_EQ(first.claimabletasks().at("welcome_attendance_01"), 1);
    EXPECT_EQ(first.battlepass().season_id(), "season_1");
    EXPECT_EQ(first.userdata().friendrunnertags_size(), 3);
    // The client takes no account without the week's end (the next Monday's midnight, UTC) and the welcome
    // attendance's end.
    ASSERT_TRUE(first.has_weeklymissionexpiration());
    ASSERT_TRUE(first.has_welcomeattendanceexpiration());
    // The timestamp's seconds count from the Unix epoch, which is what sys_seconds holds, so it
    // compares directly with the system clock.
    const auto weekEnd =
        std::chrono::sys_seconds(std::chrono::seconds(first.weeklymissionexpiration().seconds()));
    const auto now = std::chrono::system_clock::now();
    EXPECT_GT(weekEnd, now);
    // Just after a Monday midnight the next week's end is almost seven full days away, so seven
    // days is the upper bound.
    EXPECT_LE(weekEnd, now + std::chrono::days(7));
    EXPECT_EQ(std::chrono::weekday(std::chrono::floor<std::chrono::days>(weekEnd)), std::chrono::Monday);
    // Rounding down to the day changes nothing only when the time is exactly midnight UTC.
    EXPECT_EQ(weekEnd, std::chrono::floor<std::chrono::days>(weekEnd));
    EXPECT_GT(std::chrono::sys_seconds(std::chrono::seconds(first.welcomeattendanceexpiration().seconds())),
              now);
    // Nor a pass without its stock's refill time, nor a mission without its record.
    EXPECT_TRUE(first.battlepass().has_stock_refill_time());
    for (const auto& mission : first.dailymissions())
    {
        EXPECT_TRUE(mission.has_record()) << mission.taskid();
    }

    const auto again = _services.SignIn(_player, &status);
    ASSERT_TRUE(status.ok());
    // The tag is the sign that the account was found again: it stays the same for this player and
    // differs for another.
    EXPECT_EQ(again.userdata().runnertag(), first.userdata().runnertag());
    const auto other = _services.SignIn(GuestUserId(2), &status);
    EXPECT_NE(other.userdata().runnertag(), first.userdata().runnertag());
    // Three syncs by two players leave two accounts.
    EXPECT_EQ(_services.Server().AccountCount(), 2u);
}

TEST_F(LocalServicesAccounts, ACallWithoutAGuestTokenIsRefusedAndMakesNoAccount)
{
    auto stub = frontend::Sync::NewStub(_services.Channel());
    frontend::SyncRequest request;
    frontend::SyncResponse answer;
    // No token at all, one with nothing after the provider, one whose user id is too short, and
    // one that names another provider. The last two are otherwise filled in, so a check of the
    // token's presence alone would let them through.
    for (const char* token : {"", "guest.", "guest.short.0123456789abcdefghijABCDEFGHIJ01",
                              "google.guest1xxxxxxxxxxxxxxxxxxxxxxx.0123456789abcdefghijABCDEFGHIJ01"})
    {
        grpc::ClientContext context;
        // An empty entry stands for sending no token metadata, not for sending an empty value.
        if (*token != '\0')
        {
            context.AddMetadata("token", token);
        }
        EXPECT_EQ(stub->Sync(&context, request, &answer).error_code(), grpc::StatusCode::UNAUTHENTICATED)
            << token;
    }
    EXPECT_EQ(_services.Server().AccountCount(), 0u);
}

TEST_F(LocalServicesAccounts, ARequestThatDoesNotParseIsRefusedWithoutHarm)
{
    _services.SignIn(_player);
    grpc::ClientContext context;
    context.AddMetadata("token", GuestToken(_player));
    // The generated stub can send only well-formed messages, so the method is called by its path
    // with raw bytes as the request.
    const grpc::internal::RpcMethod method("/frontend.UserData/UpdateNickname",
                                           grpc::internal::RpcMethod::NORMAL_RPC);
    // Each 0xFF byte says that another byte of the number follows, so the first field tag never
    // ends and protobuf cannot parse the message.
    grpc::Slice garbage(std::string("\xff\xff\xff\xff", 4));
    const grpc::ByteBuffer request(&garbage, 1);
    grpc::ByteBuffer answer;
    const auto status =
        grpc::internal::BlockingUnaryCall(_services.Channel().get(), method, &context, request, &answer);
    EXPECT_EQ(status.error_code(), grpc::StatusCode::INVALID_ARGUMENT);
    // This sync also shows that the server still answers after the bad request.
    EXPECT_TRUE(_services.SignIn(_player).userdata().nickname().empty());
}

// One nickname and the status it must get; the name becomes part of the test's name, so it has to
// be letters and digits and unique.
struct NicknameCase
{
    const char* name;
    std::string nickname;
    grpc::StatusCode expected;
};

// GoogleTest finds this overload by argument lookup and prints the short name instead of the raw
// bytes of the struct, some of which are control characters or broken UTF-8.
void PrintTo(const NicknameCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class LocalServicesNickname : public ::testing::TestWithParam<NicknameCase>
{
protected:
    LocalServicesHarness _services;
};

TEST_P(LocalServicesNickname, IsTakenOrRefusedLeavingTheOldOne)
{
    const auto player = GuestUserId(3);
    _services.SignIn(player);
    auto stub = frontend::UserData::NewStub(_services.Channel());
    frontend::UpdateNicknameRequest request;
    frontend::UpdateNicknameResponse answer;
    // A known valid name is set first, so a refusal can be told from a nickname that was cleared
    // or half written.
    request.set_nickname("Before");
    // A gRPC client context serves one call only, so As makes a new one for each. The temporary
    // lives until the end of the full expression, which is after the blocking call has returned.
    ASSERT_TRUE(stub->UpdateNickname(LocalServicesHarness::As(player).get(), request, &answer).ok());
    request.set_nickname(GetParam().nickname);
    EXPECT_EQ(stub->UpdateNickname(LocalServicesHarness::As(player).get(), request, &answer).error_code(),
              GetParam().expected);
    const auto state = _services.SignIn(player);
    EXPECT_EQ(state.userdata().nickname(),
              GetParam().expected == grpc::StatusCode::OK ? GetParam().nickname : std::string("Before"));
}

// The limit lies between 16 letters, accepted, and 17, refused. The accepted non-ASCII name is 5
// characters in 9 bytes. "BrokenUtf8" ends in the first byte of a two-byte character, and
// "OverlongUtf8" spells a slash in two bytes, which UTF-8 forbids.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalServicesNickname,
    ::testing::Values(NicknameCase{"Plain", "Runner", grpc::StatusCode::OK},
                      NicknameCase{"SixteenCharacters", "abcdefghijklmnop", grpc::StatusCode::OK},
                      NicknameCase{"NonAscii", "\xC3\xA9t\xC3\xA9 \xE8\xB5\xB0", grpc::StatusCode::OK},
                      NicknameCase{"Empty", "", grpc::StatusCode::INVALID_ARGUMENT},
                      NicknameCase{"Spaces", "   ", grpc::StatusCode::INVALID_ARGUMENT},
                      NicknameCase{"Seventeen", "abcdefghijklmnopq", grpc::StatusCode::INVALID_ARGUMENT},
                      NicknameCase{"ControlCharacter", "a\x1B[2Jb", grpc::StatusCode::INVALID_ARGUMENT},
                      NicknameCase{"NewLine", "a\nb", grpc::StatusCode::INVALID_ARGUMENT},
                      NicknameCase{"BrokenUtf8", "ab\xC3", grpc::StatusCode::INVALID_ARGUMENT},
                      NicknameCase{"OverlongUtf8", "\xC0\xAF", grpc::StatusCode::INVALID_ARGUMENT}),
    [](const ::testing::TestParamInfo<NicknameCase>& info) { return std::string(info.param.name); });

TEST_F(LocalServicesAccounts, APurchasePaysItsPriceGrantsItsRewardsAndAnswersThem)
{
    _services.SignIn(_player);
    auto stub = frontend::Shop::NewStub(_services.Channel());
    frontend::PurchaseRequest request;
    frontend::PurchaseResponse answer;
    request.set_productid("gold_1000");
    ASSERT_TRUE(stub->Purchase(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    // The price is 10 gems, 100 - 10 = 90, and the 1000 gold come on top of the starting 3000.
    EXPECT_EQ(answer.userstate().userdata().gem(), 90);
    EXPECT_EQ(answer.userstate().userdata().gold(), 4000);
    ASSERT_EQ(answer.rewardclaims_size(), 1);
    EXPECT_EQ(answer.rewardclaims(0).contentid(), "9001");
    EXPECT_EQ(answer.rewardclaims(0).amount(), 1000);

    // A runner bought is owned with its default skin, and selectable.
    request.set_productid("runner_3");
    ASSERT_TRUE(stub->Purchase(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    // The second price comes off what the first purchase left: 90 - 50 = 40.
    EXPECT_EQ(answer.userstate().userdata().gem(), 40);
    EXPECT_EQ(answer.userstate().heroes_size(), 3);
    auto heroes = frontend::Hero::NewStub(_services.Channel());
    frontend::SelectHeroRequest select;
    frontend::SelectHeroResponse selected;
    // Only the runner is named; the skin checked below is the one the server picks for it.
    select.set_heroid("3");
    ASSERT_TRUE(heroes->SelectHero(LocalServicesHarness::As(_player).get(), select, &selected).ok());
    EXPECT_EQ(selected.userstate().selectedheroid(), "3");
    EXPECT_EQ(selected.userstate().selectedskinid(), "301");
}

TEST_F(LocalServicesAccounts, APurchaseThatCannotBePaidOrNamesNoProductChangesNothing)
{
    _services.SignIn(_player);
    auto stub = frontend::Shop::NewStub(_services.Channel());
    frontend::PurchaseRequest request;
    frontend::PurchaseResponse answer;
    request.set_productid("gold_5000"); // 45 gems: twice is more than 100
    ASSERT_TRUE(stub->Purchase(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    ASSERT_TRUE(stub->Purchase(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    // Two purchases leave 100 - 2 * 45 = 10 gems, too few for a third.
    EXPECT_EQ(stub->Purchase(LocalServicesHarness::As(_player).get(), request, &answer).error_code(),
              grpc::StatusCode::FAILED_PRECONDITION);
    request.set_productid("no_such_product");
    EXPECT_EQ(stub->Purchase(LocalServicesHarness::As(_player).get(), request, &answer).error_code(),
              grpc::StatusCode::NOT_FOUND);
    const auto state = _services.SignIn(_player);
    // Both refused purchases left the balance alone: 10 gems, and 3000 + 2 * 5000 = 13000 gold.
    EXPECT_EQ(state.userdata().gem(), 10);
    EXPECT_EQ(state.userdata().gold(), 13000);
}

TEST_F(LocalServicesAccounts, TheCatalogueListsTheScenarioProductsWithTheirSaleWindow)
{
    auto stub = frontend::Shop::NewStub(_services.Channel());
    frontend::GetCatalogRequest request;
    frontend::GetCatalogResponse answer;
    // No sign-in comes before this call, so the catalogue has to be served to a player who has not
    // synced yet.
    ASSERT_TRUE(stub->GetCatalog(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    ASSERT_EQ(answer.products_size(), 4);
    EXPECT_EQ(answer.products(0).product_id(), "gold_1000");
    EXPECT_EQ(answer.products(0).currency_type(), "Gem");
    EXPECT_TRUE(answer.products(0).has_restock_duration());
    // 4000000000 seconds is in the year 2096, so the sale does not run out in practice. The value
    // does not fit in 32 signed bits.
    EXPECT_GT(answer.products(0).end_time().seconds(), 4000000000);
}

TEST_F(LocalServicesAccounts, TheShopLayoutPlacesEveryCatalogueProductOnceInTheSectionOfItsKind)
{
    auto stub = frontend::Shop::NewStub(_services.Channel());
    frontend::GetLayoutRequest request;
    frontend::GetLayoutResponse answer;
    ASSERT_TRUE(stub->GetLayout(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    // Category and product ids in the order they were sent. The comparison below is of whole
    // vectors, so a product placed twice, left out or moved to another place fails it.
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    for (const auto& section : answer.layout().components())
    {
        std::vector<std::string> products;
        for (const auto& placed : section.components())
        {
            products.push_back(placed.productid());
        }
        sections.emplace_back(section.category(), products);
    }
    // The default scenario: gold and gems are currencies, the runner is in the runners' section.
    EXPECT_EQ(sections,
              (std::vector<std::pair<std::string, std::vector<std::string>>>{
                  {"Currency", {"gold_1000", "gold_5000", "gem_100"}}, {"RunnerSkin", {"runner_3"}}}));
}

TEST_F(LocalServicesAccounts, AClaimPaysEachClaimableTaskOnceAndARefusedClaimPaysNothing)
{
    _services.SignIn(_player);
    auto stub = frontend::Reward::NewStub(_services.Channel());
    frontend::ClaimRewardsRequest request;
    frontend::ClaimRewardsResponse answer;
    // One task that can be claimed and one that cannot: nothing is claimed.
    request.add_taskids("welcome_attendance_01");
    // The claimable task comes first, so a server that paid while going through the list would
    // already have given its gold before reaching this one. The balance read below has to be the
    // untouched 3000.
    request.add_taskids("daily_mission_01");
    EXPECT_EQ(stub->ClaimRewards(LocalServicesHarness::As(_player).get(), request, &answer).error_code(),
              grpc::StatusCode::FAILED_PRECONDITION);
    EXPECT_EQ(_services.SignIn(_player).userdata().gold(), 3000);

    request.clear_taskids();
    request.add_taskids("welcome_attendance_01");
    ASSERT_TRUE(stub->ClaimRewards(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    ASSERT_EQ(answer.taskclaims_size(), 1);
    EXPECT_EQ(answer.taskclaims(0).taskid(), "welcome_attendance_01");
    EXPECT_EQ(answer.taskclaims(0).rewardclaims(0).amount(), 500);
    EXPECT_EQ(answer.userstate().userdata().gold(), 3500);
    // The task leaves the claimable ones in the same answer that pays it, 3000 + 500 = 3500.
    EXPECT_EQ(answer.userstate().claimabletasks().count("welcome_attendance_01"), 0u);
    // The same request again must fail, and the sync after it shows that the reward was not paid
    // twice.
    EXPECT_EQ(stub->ClaimRewards(LocalServicesHarness::As(_player).get(), request, &answer).error_code(),
              grpc::StatusCode::FAILED_PRECONDITION);
    EXPECT_EQ(_services.SignIn(_player).userdata().gold(), 3500);
}

TEST_F(LocalServicesAccounts, ARerollReplacesOneMissionWithOneNotHeldForItsCost)
{
    const auto before = _services.SignIn(_player);
    auto stub = frontend::Mission::NewStub(_services.Channel());
    frontend::RerollMissionRequest request;
    frontend::RerollMissionResponse answer;
    // Missions are numbered from 1, so number 2 is the one at index 1 of the list.
    request.set_missionnumber(2);
    ASSERT_TRUE(stub->RerollMission(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    const auto& after = answer.userstate();
    // The neighbour keeps its place; only the chosen mission is replaced.
    EXPECT_EQ(after.dailymissions(0).taskid(), before.dailymissions(0).taskid());
    EXPECT_EQ(after.dailymissions(1).taskid(), "daily_mission_04");
    EXPECT_EQ(after.dailymissions(1).type(), commons::Mission_Type_ItemHit);
    // The new mission takes over the old one's expiry, so a reroll gains no time.
    EXPECT_EQ(after.dailymissions(1).expiration().seconds(), before.dailymissions(1).expiration().seconds());
    // The reroll costs 100 gold, 3000 - 100 = 2900.
    EXPECT_EQ(after.userdata().gold(), 2900);
    EXPECT_EQ(after.currentmissionrerollcount(), 1);
    // Three missions are held, so 0 and 4 are the nearest numbers outside the range, and -1 would
    // become a huge index if it were read as unsigned.
    for (int number : {0, 4, -1})
    {
        request.set_missionnumber(number);
        EXPECT_EQ(stub->RerollMission(LocalServicesHarness::As(_player).get(), request, &answer).error_code(),
                  grpc::StatusCode::INVALID_ARGUMENT)
            << number;
    }
}

// A deck to equip and the status it must get. On OK the ids are also the deck expected afterwards.
struct DeckCase
{
    const char* name;
    std::vector<int> ids;
    grpc::StatusCode expected;
};

void PrintTo(const DeckCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class LocalServicesDeck : public ::testing::TestWithParam<DeckCase>
{
protected:
    LocalServicesHarness _services;
};

TEST_P(LocalServicesDeck, TakesAnOwnedSetWithinTheDeckSizeOnly)
{
    const auto player = GuestUserId(4);
    const auto before = _services.SignIn(player);
    auto stub = frontend::Deck::NewStub(_services.Channel());
    frontend::UpdateEquippedDeckItemsRequest request;
    frontend::UpdateEquippedDeckItemsResponse answer;
    for (int id : GetParam().ids)
    {
        request.add_deckitemids(id);
    }
    EXPECT_EQ(
        stub->UpdateEquippedDeckItems(LocalServicesHarness::As(player).get(), request, &answer).error_code(),
        GetParam().expected);
    // Read back by a new sync, so the check is on what the account keeps and not on what the call
    // answered.
    const auto after = _services.SignIn(player);
    const std::vector<int> equipped(after.equippeddeckitemids().begin(), after.equippeddeckitemids().end());
    const std::vector<int> old(before.equippeddeckitemids().begin(), before.equippeddeckitemids().end());
    // The order counts: the "Reordered" case passes only if the deck is kept as it was sent, and a
    // refused one must leave the earlier deck in its earlier order.
    EXPECT_EQ(equipped, GetParam().expected == grpc::StatusCode::OK ? GetParam().ids : old);
}

// A malformed set, with a repeated id or more than six, gives INVALID_ARGUMENT, while an id the
// player does not own gives FAILED_PRECONDITION. "Seven" includes 20007, which is not owned, yet
// expects INVALID_ARGUMENT, so the size has to be checked before the ownership. An empty deck is
// allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalServicesDeck,
    ::testing::Values(DeckCase{"Reordered", {20006, 20005, 20004, 20003, 20002, 20001}, grpc::StatusCode::OK},
                      DeckCase{"Fewer", {20003}, grpc::StatusCode::OK},
                      DeckCase{"None", {}, grpc::StatusCode::OK},
                      DeckCase{"Twice", {20001, 20001}, grpc::StatusCode::INVALID_ARGUMENT},
                      DeckCase{"NotOwned", {20001, 20007}, grpc::StatusCode::FAILED_PRECONDITION},
                      DeckCase{"Unknown", {99999}, grpc::StatusCode::FAILED_PRECONDITION},
                      DeckCase{"Seven",
                               {20001, 20002, 20003, 20004, 20005, 20006, 20007},
                               grpc::StatusCode::INVALID_ARGUMENT}),
    [](const ::testing::TestParamInfo<DeckCase>& info) { return std::string(info.param.name); });

TEST_F(LocalServicesAccounts, ARunnerOrSkinThatIsNotOwnedCannotBeSelected)
{
    _services.SignIn(_player);
    auto stub = frontend::Hero::NewStub(_services.Channel());
    frontend::SelectHeroRequest request;
    frontend::SelectHeroResponse answer;
    request.set_heroid("4");
    EXPECT_EQ(stub->SelectHero(LocalServicesHarness::As(_player).get(), request, &answer).error_code(),
              grpc::StatusCode::FAILED_PRECONDITION);
    request.set_heroid("2");
    // Runner 2 is owned, as the success below shows, so it is the skin that gets this request
    // refused.
    request.set_skinid("202");
    EXPECT_EQ(stub->SelectHero(LocalServicesHarness::As(_player).get(), request, &answer).error_code(),
              grpc::StatusCode::FAILED_PRECONDITION);
    // The request still names runner 2 from above.
    request.set_skinid("201");
    ASSERT_TRUE(stub->SelectHero(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    EXPECT_EQ(answer.userstate().selectedheroid(), "2");
    EXPECT_EQ(answer.userstate().selectedskinid(), "201");
}

TEST_F(LocalServicesAccounts, ADeletedAccountIsGoneAndTheNextSyncStartsAfresh)
{
    _services.SignIn(_player);
    auto shop = frontend::Shop::NewStub(_services.Channel());
    frontend::PurchaseRequest purchase;
    frontend::PurchaseResponse bought;
    purchase.set_productid("gold_1000");
    // The purchase takes the gems to 90, so the 100 read at the end can only belong to a new
    // account.
    ASSERT_TRUE(shop->Purchase(LocalServicesHarness::As(_player).get(), purchase, &bought).ok());
    auto users = frontend::UserData::NewStub(_services.Channel());
    frontend::DeleteUserRequest request;
    frontend::DeleteUserResponse answer;
    ASSERT_TRUE(users->DeleteUser(LocalServicesHarness::As(_player).get(), request, &answer).ok());
    // Counted before the next sync, which makes an account again for the same id.
    EXPECT_EQ(_services.Server().AccountCount(), 0u);
    EXPECT_EQ(_services.SignIn(_player).userdata().gem(), 100);
}

// Races 8 threads through the same 25 players, so the first sign-ins of one player can arrive at
// the same time. The 200 calls must all succeed and still leave 25 accounts.
TEST_F(LocalServicesAccounts, AFloodOfSignInsMakesOneAccountPerPlayer)
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 25;
    std::vector<std::thread> threads;
    // One slot for each thread, sized before any of them starts: no two threads write the same
    // element and the vector never reallocates, so no lock is needed.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [this, t, &failures]
            {
                for (int i = 0; i < kPerThread; ++i)
                {
                    grpc::Status status;
                    // Every thread signs the same 25 players in.
                    _services.SignIn(GuestUserId(100 + i), &status);
                    failures[static_cast<std::size_t>(t)] += status.ok() ? 0 : 1;
                }
            });
    }
    for (auto& thread : threads)
    {
        // All threads are joined before the counts are read, which makes their writes visible
        // here; a thread destroyed while still joinable would end the program.
        thread.join();
    }
    for (int t = 0; t < kThreads; ++t)
    {
        EXPECT_EQ(failures[static_cast<std::size_t>(t)], 0) << t;
    }
    EXPECT_EQ(_services.Server().AccountCount(), static_cast<std::size_t>(kPerThread));
}

TEST_F(LocalServicesAccounts, EachCallIsLoggedOnOneLineWithItsUserAndStatus)
{
    _services.SignIn(_player);
    auto stub = frontend::UserData::NewStub(_services.Channel());
    frontend::UpdateNicknameRequest request;
    frontend::UpdateNicknameResponse answer;
    request.set_nickname("a\nb");
    // The returned status is left unread on purpose, as the log has to show it.
    stub->UpdateNickname(LocalServicesHarness::As(_player).get(), request, &answer);
    const auto log = _services.Log();
    // One line for each call, the sync and the refused rename; a logged line broken in two would
    // make it three.
    ASSERT_EQ(log.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    // What follows the status on the line is left open.
    EXPECT_EQ(log[0].rfind("/frontend.Sync/Sync user=" + _player + " OK ", 0), 0u) << log[0];
    EXPECT_EQ(log[1].rfind("/frontend.UserData/UpdateNickname user=" + _player + " INVALID_ARGUMENT ", 0), 0u)
        << log[1];
    for (const auto& line : log)
    {
        // The refused nickname holds a line break, which must not reach the log as it is.
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
