/*
 * Checks how the local services keep their state in a file: what comes back after a restart, what
 * happens when a write fails, and which files are refused at the start. A restart is played by
 * letting one LocalServicesHarness go out of scope and building another on the same path. The
 * state is loaded in the harness's constructor, so a refused file shows as a StateFileError thrown
 * from there. The damaged cases then compare the error's message and the file's bytes.
 */
#include "definition/friend.grpc.pb.h"
#include "definition/map.grpc.pb.h"
#include "definition/shop.grpc.pb.h"
#include "tests/support/localservices/LocalServicesHarness.h"
#include "tools/localservices/StateFileError.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Vantrel::Testing::LocalServices
{
namespace
{

namespace fs = std::filesystem;

class LocalServicesStateFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = Testing::LocalServices::TestFolder("vantrel-localstate");
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        // Just the path: the file doesn't exist yet, so a first harness starts without any saved
        // state.
        _file = _folder / "state.json";
    }
    void TearDown() override { fs::remove_all(_folder); }

    std::string Contents() const
    {
        std::ifstream in(_file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteContents(const std::string& text) const
    {
        std::ofstream out(_file, std::ios::binary | std::ios::trunc);
        out << text;
    }

    fs::path _folder;
    fs::path _file;
};

TEST_F(LocalServicesStateFile, AccountsFriendshipsRequestsAndLevelsComeBackInTheNextRun)
{
    const auto alice = GuestUserId(41);
    const auto bob = GuestUserId(42);
    const auto carol = GuestUserId(43);
    std::string aliceTag;
    std::string bobTag;
    {
        // The inner scope ends this harness before the second one opens the same file.
        LocalServicesHarness services(_file);
        aliceTag = services.SignIn(alice).userdata().runnertag();
        bobTag = services.SignIn(bob).userdata().runnertag();
        const auto carolTag = services.SignIn(carol).userdata().runnertag();
        auto shop = frontend::Shop::NewStub(services.Channel());
        frontend::PurchaseRequest purchase;
        frontend::PurchaseResponse bought;
        purchase.set_productid("gold_1000");
        ASSERT_TRUE(shop->Purchase(LocalServicesHarness::As(alice).get(), purchase, &bought).ok());
        auto friends = frontend::Friend::NewStub(services.Channel());
        frontend::FriendInviteRequest invite;
        frontend::FriendInviteResponse invited;
        invite.set_runnertag(bobTag);
        ASSERT_TRUE(friends->FriendInvite(LocalServicesHarness::As(alice).get(), invite, &invited).ok());
        invite.set_runnertag(aliceTag);
        // Bob's request crosses Alice's and makes them friends at once, while the one to Carol
        // below stays open. The file therefore has to carry both a friendship and a pending
        // request.
        ASSERT_TRUE(friends->FriendInvite(LocalServicesHarness::As(bob).get(), invite, &invited).ok());
        invite.set_runnertag(carolTag);
        ASSERT_TRUE(friends->FriendInvite(LocalServicesHarness::As(alice).get(), invite, &invited).ok());
        auto maps = frontend::Map::NewStub(services.Channel());
        frontend::SaveMapRequest save;
        frontend::SaveMapResponse saved;
        save.set_mapname("Hills");
        save.set_mapmode("Main");
        ASSERT_TRUE(maps->SaveMap(LocalServicesHarness::As(alice).get(), save, &saved).ok());
    }
    LocalServicesHarness services(_file);
    // Counted before the first sign-in of this run, because signing in an unknown user adds an
    // account and could hide one that failed to load.
    EXPECT_EQ(services.Server().AccountCount(), 3u);
    const auto state = services.SignIn(alice);
    EXPECT_EQ(state.userdata().runnertag(), aliceTag);
    EXPECT_EQ(state.userdata().gold(), 4000);
    // A new account has 100 gems and the purchase takes 10, so 90 shows that the account was
    // loaded as it stood after the purchase and not made afresh.
    EXPECT_EQ(state.userdata().gem(), 90);
    const auto& tags = state.userdata().friendrunnertags();
    EXPECT_NE(std::find(tags.begin(), tags.end(), bobTag), tags.end());
    auto friends = frontend::Friend::NewStub(services.Channel());
    frontend::ListFriendInvitesRequest list;
    frontend::ListFriendInvitesResponse listed;
    ASSERT_TRUE(friends->ListFriendInvites(LocalServicesHarness::As(carol).get(), list, &listed).ok());
    ASSERT_EQ(listed.invites_size(), 1);
    EXPECT_EQ(listed.invites(0).fromrunnertag(), aliceTag);
    auto maps = frontend::Map::NewStub(services.Channel());
    frontend::ListMyMapsRequest mine;
    frontend::ListMyMapsResponse myMaps;
    ASSERT_TRUE(maps->ListMyMaps(LocalServicesHarness::As(alice).get(), mine, &myMaps).ok());
    ASSERT_EQ(myMaps.maps_size(), 1);
    EXPECT_EQ(myMaps.maps(0).mapname(), "Hills");
    // A new player after the restart gets a runner tag of its own, not one handed out before.
    const auto newcomer = services.SignIn(GuestUserId(44)).userdata().runnertag();
    EXPECT_NE(newcomer, aliceTag);
    EXPECT_NE(newcomer, bobTag);
}

TEST_F(LocalServicesStateFile, AChangeThatCannotBeKeptIsUndoneAndReportedUnavailable)
{
    // A subfolder, so that it can be taken away while the fixture's own folder stays.
    const auto folder = _folder / "kept";
    fs::create_directories(folder);
    LocalServicesHarness services(folder / "state.json");
    const auto player = GuestUserId(46);
    services.SignIn(player);
    // The state's folder goes: no write can land.
    fs::remove_all(folder);
    auto shop = frontend::Shop::NewStub(services.Channel());
    frontend::PurchaseRequest purchase;
    frontend::PurchaseResponse bought;
    purchase.set_productid("gold_1000");
    EXPECT_EQ(shop->Purchase(LocalServicesHarness::As(player).get(), purchase, &bought).error_code(),
              grpc::StatusCode::UNAVAILABLE);
    grpc::Status status;
    // This sign-in has to create an account, which can't be written, so the user id comes back
    // empty and the account count below stays at 1.
    EXPECT_EQ(services.SignIn(GuestUserId(47), &status).userdata().userid(), "");
    EXPECT_EQ(status.error_code(), grpc::StatusCode::UNAVAILABLE);
    EXPECT_EQ(services.Server().AccountCount(), 1u);
    // Nothing was spent; once the folder is back the purchase goes through and is kept.
    fs::create_directories(folder);
    // 100 gems means that the failed purchase was undone in memory too; the next one takes 10 and
    // leaves 90.
    EXPECT_EQ(services.SignIn(player).userdata().gem(), 100);
    ASSERT_TRUE(shop->Purchase(LocalServicesHarness::As(player).get(), purchase, &bought).ok());
    EXPECT_EQ(bought.userstate().userdata().gem(), 90);
    EXPECT_TRUE(fs::exists(folder / "state.json"));
}

TEST_F(LocalServicesStateFile, WithoutAStateFileNothingIsWritten)
{
    {
        LocalServicesHarness services;
        services.SignIn(GuestUserId(45));
    }
    // SetUp has made the folder, which this check needs: is_empty throws on a path that doesn't
    // exist.
    EXPECT_TRUE(fs::is_empty(_folder));
}

struct DamagedStateCase
{
    const char* name;
    std::string contents;
    const char* reason; // a part of the message
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the object's raw bytes.
void PrintTo(const DamagedStateCase& entry, std::ostream* out)
{
    *out << entry.name;
}

// Joins the file fixture, with its folder and helpers, to the case parameter, so GetParam and
// WriteContents can be used in one test.
class LocalServicesDamagedState : public LocalServicesStateFile,
                                  public ::testing::WithParamInterface<DamagedStateCase>
{
};

TEST_P(LocalServicesDamagedState, IsRefusedWithItsNameAndReasonAndLeftAsItWas)
{
    WriteContents(GetParam().contents);
    try
    {
        // The constructor is expected to throw; if it doesn't, FAIL ends the test here. An
        // exception of another type isn't caught below and fails the test as well.
        LocalServicesHarness services(_file);
        FAIL() << "a damaged state was taken";
    }
    catch (const Vantrel::LocalServices::StateFileError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find(_file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
    EXPECT_EQ(Contents(), GetParam().contents);
    // Nothing was left beside it either (no temporary file of a write).
    EXPECT_EQ(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()), 1);
}

// Ends in a comma, so that a case goes on with the next key. The format and version are right,
// which lets the complete documents built on it get past those checks to the entry under test.
const std::string kStateHead = R"({"format":"vantrel-local-services-state","version":1,"nextTag":3,)";

// The cases go from the outside in: text that isn't JSON, then a wrong format or version, then
// single entries. The reason is matched as a part of the message. Entries are named by list and
// index from 0, so the second of two accounts with the id a is reported as /accounts/1. The last
// argument turns the case's name into the test's suffix, so names must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalServicesDamagedState,
    ::testing::Values(
        DamagedStateCase{"Cut", kStateHead + R"("accounts":[{"userData":)", "not JSON"},
        DamagedStateCase{"Empty", "", "not JSON"},
        DamagedStateCase{"OtherFile", R"({"hello":"world"})", "not a local services state"},
        DamagedStateCase{"OtherVersion", R"({"format":"vantrel-local-services-state","version":7})",
                         "another version"},
        DamagedStateCase{"AccountsNotAList", kStateHead + R"("accounts":{},"friendInvites":[],"maps":[]})",
                         "/accounts is not an array"},
        DamagedStateCase{"AccountOfWrongShape",
                         kStateHead +
                             R"("accounts":[{"userData":{"gold":"lots"}}],"friendInvites":[],"maps":[]})",
                         "/accounts/0"},
        DamagedStateCase{"AccountWithoutId",
                         kStateHead + R"("accounts":[{"userData":{"gold":5}}],"friendInvites":[],"maps":[]})",
                         "/accounts/0 has no user id"},
        DamagedStateCase{
            "SameAccountTwice",
            kStateHead +
                R"("accounts":[{"userData":{"userId":"a"}},{"userData":{"userId":"a"}}],"friendInvites":[],"maps":[]})",
            "/accounts/1 repeats the user id a"},
        DamagedStateCase{"RequestOfWrongShape",
                         kStateHead + R"("accounts":[],"friendInvites":[{"to":1}],"maps":[]})",
                         "/friendInvites/0"},
        DamagedStateCase{
            "NegativeTag",
            R"({"format":"vantrel-local-services-state","version":1,"nextTag":-4,"accounts":[],"friendInvites":[],"maps":[]})",
            "/nextTag"}),
    [](const ::testing::TestParamInfo<DamagedStateCase>& info) { return std::string(info.param.name); });

TEST_F(LocalServicesStateFile, AFolderInPlaceOfTheFileIsRefused)
{
    // A folder now stands under the state file's name. The load has to throw, and the folder must
    // still be there afterwards instead of being replaced by a file.
    fs::create_directories(_file);
    EXPECT_THROW(LocalServicesHarness services(_file), Vantrel::LocalServices::StateFileError);
    EXPECT_TRUE(fs::is_directory(_file));
}

} // namespace
} // namespace Vantrel::Testing::LocalServices
