// The schema as the generated code registers it: files and their imports, the order of messages, enums and
// services in each file (code finds descriptors by position), and every procedure's path and kind.
#include "definition/admob_handler.grpc.pb.h"
#include "definition/common.pb.h"
#include "definition/internal_account.grpc.pb.h"
#include "definition/orchestrator.pb.h"
#include "definition/sync.grpc.pb.h"
#include "protocol/MapFieldExtensions.h"
#include "protocol/ProtocolNamespaces.h"
#include "protocol/ProtocolSchema.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace Vantrel::Tests
{
namespace
{

using Commons::MethodKind;
using Commons::ProtocolSchema;
using google::protobuf::FileDescriptor;

// Lists message names in declaration order from one of two places: the messages nested in parent
// or, when parent is null, the top-level messages of file. file is not read when a parent is
// given, so callers pass null for the one they do not need, but never for both. A nested list
// would also include the entry types that protobuf makes for map fields.
std::vector<std::string> MessageNames(const google::protobuf::Descriptor* parent, const FileDescriptor* file)
{
    std::vector<std::string> names;
    const int count = parent ? parent->nested_type_count() : file->message_type_count();
    for (int i = 0; i < count; ++i)
    {
        // name() is the short name without package or outer message: "Merge", not
        // "commons.Mission.Merge".
        names.push_back(parent ? parent->nested_type(i)->name() : file->message_type(i)->name());
    }
    return names;
}

// Lists only enums declared at the top of the file. An enum inside a message is not among them,
// which is why the row for common.proto names GameMode and none of the Type enums within Mission.
std::vector<std::string> EnumNames(const FileDescriptor* file)
{
    std::vector<std::string> names;
    for (int i = 0; i < file->enum_type_count(); ++i)
    {
        names.push_back(file->enum_type(i)->name());
    }
    return names;
}

// Lists the direct imports in the order the file has them. What an import brings in turn is left
// out: sync.proto imports common.proto, which imports duration.proto, yet duration.proto is not in
// the list of sync.proto.
std::vector<std::string> Dependencies(const FileDescriptor* file)
{
    std::vector<std::string> names;
    for (int i = 0; i < file->dependency_count(); ++i)
    {
        names.push_back(file->dependency(i)->name());
    }
    return names;
}

// One expected file. The lists are compared as whole vectors, so an entry out of place fails just
// as a missing one does.
struct FileCase
{
    std::string name;
    std::string package;
    std::vector<std::string> imports;
    std::vector<std::string> enums;
    std::vector<std::string> messages;
    // The short name of the file's single service, or empty for a file that has none.
    std::string service;
};

// Both strings are built before a test runs, and the table that copies them is built only when a
// test first calls Files(), so the order of initialisation is settled.
const std::string kCommon = "definition/common.proto";
const std::string kTimestamp = "google/protobuf/timestamp.proto";

// The expected schema, with one row per file in the order in which ProtocolSchema::Files() has to
// return them. Rows are matched by position, not by name, so a new file goes in at the place where
// it is registered and a new message at its place in the .proto file. Inserting a message before
// others shifts the index of every later one; adding it last leaves them alone.
const std::vector<FileCase>& Files()
{
    // Built once, on the first call, and handed out by reference, so calling Files() in each pass
    // of a loop makes no copy.
    static const std::vector<FileCase> files{
        {kCommon,
         "commons",
         {kTimestamp, "google/protobuf/duration.proto"},
         {"GameMode"},
         {"BaseRequest",         "BaseResponse",     "Response",         "PlayerEntry",
          "HeroEntry",           "MapEntry",         "MapPublishData",   "LeaderboardEntry",
          "MmrLeaderboardEntry", "UserData",         "MatchParticipant", "DeckItemEntry",
          "LootboxEntry",        "MatchResultEntry", "UserState",        "DailyMission",
          "GamePlayData",        "MissionRecords",   "MissionRecord",    "Mission",
          "RewardedAd",          "GroupInvite",      "FriendInvite",     "Product",
          "BattlePass"},
         ""},
        {"definition/sync.proto",
         "frontend",
         {kCommon, kTimestamp},
         {},
         {"SyncRequest", "SyncResponse"},
         "Sync"},
        {"definition/user_data.proto",
         "frontend",
         {kCommon},
         {},
         {"UpdateNicknameRequest", "UpdateNicknameResponse", "LookupUserRequest", "LookupUserResponse",
          "DeleteUserRequest", "DeleteUserResponse"},
         "UserData"},
        {"definition/shop.proto",
         "frontend",
         {kCommon, "definition/reward.proto"},
         {},
         {"PurchaseRequest", "PurchaseResponse", "GetCatalogRequest", "GetCatalogResponse",
          "GetLayoutRequest", "GetLayoutResponse", "Layout", "LayoutComponents", "LayoutComponent"},
         "Shop"},
        {"definition/hero.proto",
         "frontend",
         {kCommon},
         {},
         {"SelectHeroRequest", "SelectHeroResponse", "UnlockHeroRequest", "UnlockHeroResponse",
          "UpgradeHeroRequest", "UpgradeHeroResponse"},
         "Hero"},
        {"definition/deck.proto",
         "frontend",
         {kCommon},
         {},
         {"UpdateEquippedDeckItemsRequest", "UpdateEquippedDeckItemsResponse", "UpgradeDeckItemRequest",
          "UpgradeDeckItemResponse"},
         "Deck"},
        {"definition/emoji.proto",
         "frontend",
         {kCommon},
         {},
         {"SelectEmojisRequest", "SelectEmojisResponse"},
         "Emoji"},
        {"definition/admin.proto", "frontend", {kCommon}, {}, {"SetUserResourcesRequest"}, "Admin"},
        {"definition/matchmake.proto",
         "frontend",
         {kCommon},
         {},
         {"MatchmakeRequest", "TimeAttackRequest", "MatchmakeResponse"},
         "Matchmake"},
        {"definition/session.proto",
         "frontend",
         {},
         {"ServerNotificationType", "ClientNotificationType"},
         {"SessionRequest", "SessionResponse"},
         "Session"},
        {"definition/orchestrator.proto",
         "orchestrator",
         {kCommon, kTimestamp},
         {"DedicatedServerType", "DedicatedServerLifecycle"},
         {"Response", "SetQueueCountRequest", "StandbyRequest", "StandbyResponse",
          "ReportDedicatedServerLifecycleRequest", "ReportMatchResultRequest", "ReportMatchResultResponse"},
         "Orchestrator"},
        {"definition/map.proto",
         "frontend",
         {kTimestamp, kCommon},
         {"SearchCriteria"},
         {"PostSingleModeRecordRequest",
          "PostSingleModeRecordResponse",
          "SaveMapRequest",
          "SaveMapResponse",
          "DeleteMapRequest",
          "DeleteMapResponse",
          "SubmitMapRequest",
          "SubmitMapResponse",
          "UnsubmitMapRequest",
          "UnsubmitMapResponse",
          "GetMapRequest",
          "GetMapResponse",
          "SearchMapRequest",
          "SearchMapResponse",
          "ListFeaturedMapsRequest",
          "ListFeaturedMapsResponse",
          "ListCommunityMapsRequest",
          "ListCommunityMapsResponse",
          "ListMyMapsRequest",
          "ListMyMapsResponse",
          "GetDailyPuzzleRequest",
          "GetDailyPuzzleResponse"},
         "Map"},
        {"definition/friend.proto",
         "frontend",
         {kCommon, "definition/session.proto"},
         {},
         {"FriendInviteRequest", "FriendInviteResponse", "RespondFriendInviteRequest",
          "RespondFriendInviteResponse", "ListFriendInvitesRequest", "ListFriendInvitesResponse",
          "RemoveFriendRequest", "RemoveFriendResponse", "ListOnlineStatusesRequest", "OnlineStatus",
          "ListOnlineStatusesResponse", "SearchRunnerRequest", "SearchRunnerResponse"},
         "Friend"},
        {"definition/group.proto",
         "frontend",
         {kCommon, "definition/matchmake.proto"},
         {},
         {"CreateGroupRequest", "CreateGroupResponse", "InviteRequest", "InviteResponse",
          "RespondInviteRequest", "RespondInviteResponse", "ListInvitesRequest", "ListInvitesResponse",
          "LeaveGroupRequest", "LeaveGroupResponse", "KickRequest", "KickResponse",
          "WaitForGroupMatchmakeRequest", "WaitForGroupMatchmakeResponse"},
         "Group"},
        {"definition/reward.proto",
         "frontend",
         {kCommon},
         {},
         {"ClaimRewardsRequest", "ClaimRewardsResponse", "TaskClaimEntry", "RewardClaimEntry"},
         "Reward"},
        {"definition/mission.proto",
         "frontend",
         {kCommon},
         {},
         {"RerollMissionRequest", "RerollMissionResponse"},
         "Mission"},
        {"definition/lootbox.proto",
         "frontend",
         {},
         {},
         {"ClaimMatchLootboxRequest", "ClaimMatchLootboxResponse"},
         "Lootbox"},
        {"definition/leaderboard.proto",
         "frontend",
         {kCommon},
         {},
         {"GetMmrLeaderboardRequest", "GetMmrLeaderboardResponse"},
         "Leaderboard"},
        {"definition/internal_account.proto",
         "frontend",
         {kTimestamp, kCommon},
         {},
         {"AccountRefreshRequest", "AccountRefreshResponse", "PayoutMatchResultRequest",
          "PayoutMatchResultResponse", "ProcessMatchResultRequest", "ProcessMatchResultResponse"},
         "InternalAccount"},
        {"definition/admob_handler.proto",
         "frontend",
         {},
         {},
         {"AdRewardPayoutRequest", "AdRewardPayoutResponse"},
         "AdmobHandlerService"},
    };
    return files;
}

TEST(ProtocolSchemaFiles, TheTwentyFilesWithTheirPackagesImportsEnumsMessagesAndServices)
{
    const auto& files = ProtocolSchema::Files();
    // One index runs over both lists below, so a difference in length has to stop the test before
    // it reads past the shorter one.
    ASSERT_EQ(files.size(), Files().size());
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        const auto& expected = Files()[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(files[i]->name(), expected.name);
        EXPECT_EQ(files[i]->syntax(), FileDescriptor::SYNTAX_PROTO3);
        EXPECT_EQ(files[i]->package(), expected.package);
        EXPECT_EQ(Dependencies(files[i]), expected.imports);
        EXPECT_EQ(EnumNames(files[i]), expected.enums);
        EXPECT_EQ(MessageNames(nullptr, files[i]), expected.messages);
        if (expected.service.empty())
        {
            EXPECT_EQ(files[i]->service_count(), 0);
        }
        else
        {
            // service(0) is valid only when there is one, so this must hold before the lines that
            // use it. It also limits each file to a single service.
            ASSERT_EQ(files[i]->service_count(), 1);
            EXPECT_EQ(files[i]->service(0)->name(), expected.service);
            // Package and service joined by a dot, as in "frontend.Sync", form the middle part of
            // the procedure paths checked further down.
            EXPECT_EQ(files[i]->service(0)->full_name(), expected.package + "." + expected.service);
        }
    }
}

TEST(ProtocolSchemaFiles, EveryDependencyIsAnotherSchemaFileOrAWellKnownType)
{
    for (const auto* file : ProtocolSchema::Files())
    {
        for (int i = 0; i < file->dependency_count(); ++i)
        {
            const std::string& name = file->dependency(i)->name();
            // Timestamp and duration are the ones the schema uses. An import of a further
            // google/protobuf file fails this test until its name is added here.
            const bool wellKnown = name == kTimestamp || name == "google/protobuf/duration.proto";
            // rfind with a start of 0 can match only at position 0, so this asks whether the name
            // begins with the prefix; a match further in is not found.
            const bool schema = name.rfind("definition/", 0) == 0;
            EXPECT_TRUE(wellKnown || schema) << file->name() << " imports " << name;
        }
    }
}

// Checks positions from the other side than the table does: from a generated class to its index.
// Indexes start at 0, so BattlePass, the last of the 25 messages in common.proto, has 24.
TEST(ProtocolCommonFile, GeneratedMessagesFindTheirDescriptorsByIndex)
{
    const auto* file = commons::UserState::descriptor()->file();
    EXPECT_EQ(commons::BaseRequest::descriptor()->index(), 0);
    EXPECT_EQ(commons::HeroEntry::descriptor()->index(), 4);
    EXPECT_EQ(commons::UserData::descriptor()->index(), 9);
    EXPECT_EQ(commons::DeckItemEntry::descriptor()->index(), 11);
    // In the row for common.proto the names stand four to a line: three full lines are 12 names,
    // and UserState is the third on the fourth line, so its index is 12 + 2 = 14.
    EXPECT_EQ(commons::UserState::descriptor()->index(), 14);
    EXPECT_EQ(commons::DailyMission::descriptor()->index(), 15);
    EXPECT_EQ(commons::BattlePass::descriptor()->index(), 24);
    // The opposite direction: index 14 leads back to the same object. A message type has one
    // descriptor in its pool, so comparing pointers is enough.
    EXPECT_EQ(file->message_type(14), commons::UserState::descriptor());

    // The map entry of the claimable tasks is nested in UserState.
    const auto* entry = commons::UserState::descriptor()->FindNestedTypeByName("ClaimableTasksEntry");
    // Protobuf turns a map field into a repeated field of a nested entry message named after the
    // field: claimableTasks gives ClaimableTasksEntry. The assertion protects the use of the
    // pointer on the next line.
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->options().map_entry());
    EXPECT_EQ(commons::UserState::descriptor()->FindFieldByName("claimableTasks")->message_type(), entry);
}

TEST(ProtocolCommonFile, MissionScopesThreeMessagesEachWithATypeEnumAndItsOwnType)
{
    const auto* mission = commons::Mission::descriptor();
    // With no fields of its own, Mission serves as a scope for the nested messages and the enums.
    EXPECT_EQ(mission->field_count(), 0);
    EXPECT_EQ(MessageNames(mission, nullptr), (std::vector<std::string>{"Merge", "Measure", "Property"}));
    for (int i = 0; i < mission->nested_type_count(); ++i)
    {
        ASSERT_EQ(mission->nested_type(i)->enum_type_count(), 1);
        // The same short name can be used again and again, since an enum is scoped by its message:
        // commons.Mission.Merge.Type and commons.Mission.Type are different types.
        EXPECT_EQ(mission->nested_type(i)->enum_type(0)->name(), "Type");
        EXPECT_EQ(mission->nested_type(i)->field_count(), 0);
    }
    ASSERT_EQ(mission->enum_type_count(), 1);
    EXPECT_EQ(mission->enum_type(0)->name(), "Type");
    EXPECT_EQ(mission->enum_type(0)->value_count(), 16);
    // Looks the value up by its number and not by its position, because the number is what travels
    // on the wire.
    EXPECT_EQ(mission->enum_type(0)->FindValueByNumber(15)->name(), "MatchCount");
}

TEST(ProtocolCommonFile, FieldNamesKeepTheSchemaSpelling)
{
    // The fields are found by number and their names compared with case and underscores as
    // written: the schema mixes Ranked, product_id and claimableTasks, and code that looks a field
    // up by name needs the exact spelling.
    EXPECT_EQ(commons::UserData::descriptor()->FindFieldByNumber(15)->name(), "Ranked");
    EXPECT_EQ(commons::Product::descriptor()->FindFieldByNumber(1)->name(), "product_id");
    EXPECT_EQ(commons::BattlePass::descriptor()->FindFieldByNumber(8)->name(), "overflow_reward_count");
    // Number 6 is not in use in UserState. As the message has 25 fields and skips a number, its
    // highest field number is at least 26, so the count must not be taken for the last number.
    EXPECT_EQ(commons::UserState::descriptor()->FindFieldByNumber(6), nullptr);
    EXPECT_EQ(commons::UserState::descriptor()->field_count(), 25);
    EXPECT_EQ(commons::Product::descriptor()->field_count(), 22);
}

// One expected procedure. Request and response are full names with the package, because commons
// and orchestrator both have a message called Response.
struct MethodCase
{
    std::string path;
    MethodKind kind;
    std::string request;
    std::string response;
};

// The rows follow the services in the order of their files in the table above and, within a
// service, the order of its methods. A procedure added in the middle of a service has to be added
// at the same place here.
TEST(ProtocolProcedures, EveryServiceDeclaresItsProceduresInOrderWithTheirPathsAndKinds)
{
    // Unary is one request and one answer, client streaming is many requests and one answer, and
    // duplex streams both ways. No row streams from the server alone.
    const auto U = MethodKind::Unary;
    const auto C = MethodKind::ClientStreaming;
    const auto D = MethodKind::DuplexStreaming;
    // A service's messages need not come from its own file: SetUserResources answers with
    // commons.Response. They need not be its alone either: TimeAttack and Matchmake share one
    // response type.
    const std::vector<MethodCase> expected{
        {"/frontend.Sync/Sync", U, "frontend.SyncRequest", "frontend.SyncResponse"},
        {"/frontend.UserData/UpdateNickname", U, "frontend.UpdateNicknameRequest",
         "frontend.UpdateNicknameResponse"},
        {"/frontend.UserData/LookupUser", U, "frontend.LookupUserRequest", "frontend.LookupUserResponse"},
        {"/frontend.UserData/DeleteUser", U, "frontend.DeleteUserRequest", "frontend.DeleteUserResponse"},
        {"/frontend.Shop/Purchase", U, "frontend.PurchaseRequest", "frontend.PurchaseResponse"},
        {"/frontend.Shop/GetCatalog", U, "frontend.GetCatalogRequest", "frontend.GetCatalogResponse"},
        {"/frontend.Shop/GetLayout", U, "frontend.GetLayoutRequest", "frontend.GetLayoutResponse"},
        {"/frontend.Hero/SelectHero", U, "frontend.SelectHeroRequest", "frontend.SelectHeroResponse"},
        {"/frontend.Hero/UnlockHero", U, "frontend.UnlockHeroRequest", "frontend.UnlockHeroResponse"},
        {"/frontend.Hero/UpgradeHero", U, "frontend.UpgradeHeroRequest", "frontend.UpgradeHeroResponse"},
        {"/frontend.Deck/UpdateEquippedDeckItems", U, "frontend.UpdateEquippedDeckItemsRequest",
         "frontend.UpdateEquippedDeckItemsResponse"},
        {"/frontend.Deck/UpgradeDeckItem", U, "frontend.UpgradeDeckItemRequest",
         "frontend.UpgradeDeckItemResponse"},
        {"/frontend.Emoji/SelectEmojis", U, "frontend.SelectEmojisRequest", "frontend.SelectEmojisResponse"},
        {"/frontend.Admin/SetUserResources", U, "frontend.SetUserResourcesRequest", "commons.Response"},
        {"/frontend.Matchmake/Matchmake", D, "frontend.MatchmakeRequest", "frontend.MatchmakeResponse"},
        {"/frontend.Matchmake/TimeAttack", D, "frontend.TimeAttackRequest", "frontend.MatchmakeResponse"},
        {"/frontend.Session/SessionStream", D, "frontend.SessionRequest", "frontend.SessionResponse"},
        {"/orchestrator.Orchestrator/SetQueueCount", U, "orchestrator.SetQueueCountRequest",
         "orchestrator.Response"},
        {"/orchestrator.Orchestrator/Standby", U, "orchestrator.StandbyRequest",
         "orchestrator.StandbyResponse"},
        {"/orchestrator.Orchestrator/ReportDedicatedServerLifecycle", C,
         "orchestrator.ReportDedicatedServerLifecycleRequest", "orchestrator.Response"},
        {"/orchestrator.Orchestrator/ReportMatchResult", U, "orchestrator.ReportMatchResultRequest",
         "orchestrator.ReportMatchResultResponse"},
        {"/frontend.Map/PostSingleModeRecord", U, "frontend.PostSingleModeRecordRequest",
         "frontend.PostSingleModeRecordResponse"},
        {"/frontend.Map/SaveMap", U, "frontend.SaveMapRequest", "frontend.SaveMapResponse"},
        {"/frontend.Map/DeleteMap", U, "frontend.DeleteMapRequest", "frontend.DeleteMapResponse"},
        {"/frontend.Map/SubmitMap", U, "frontend.SubmitMapRequest", "frontend.SubmitMapResponse"},
        {"/frontend.Map/UnsubmitMap", U, "frontend.UnsubmitMapRequest", "frontend.UnsubmitMapResponse"},
        {"/frontend.Map/GetMap", U, "frontend.GetMapRequest", "frontend.GetMapResponse"},
        {"/frontend.Map/SearchMap", U, "frontend.SearchMapRequest", "frontend.SearchMapResponse"},
        {"/frontend.Map/ListFeaturedMaps", U, "frontend.ListFeaturedMapsRequest",
         "frontend.ListFeaturedMapsResponse"},
        {"/frontend.Map/ListCommunityMaps", U, "frontend.ListCommunityMapsRequest",
         "frontend.ListCommunityMapsResponse"},
        {"/frontend.Map/ListMyMaps", U, "frontend.ListMyMapsRequest", "frontend.ListMyMapsResponse"},
        {"/frontend.Map/GetDailyPuzzle", U, "frontend.GetDailyPuzzleRequest",
         "frontend.GetDailyPuzzleResponse"},
        {"/frontend.Friend/FriendInvite", U, "frontend.FriendInviteRequest", "frontend.FriendInviteResponse"},
        {"/frontend.Friend/RespondFriendInvite", U, "frontend.RespondFriendInviteRequest",
         "frontend.RespondFriendInviteResponse"},
        {"/frontend.Friend/ListFriendInvites", U, "frontend.ListFriendInvitesRequest",
         "frontend.ListFriendInvitesResponse"},
        {"/frontend.Friend/RemoveFriend", U, "frontend.RemoveFriendRequest", "frontend.RemoveFriendResponse"},
        {"/frontend.Friend/ListOnlineStatuses", U, "frontend.ListOnlineStatusesRequest",
         "frontend.ListOnlineStatusesResponse"},
        {"/frontend.Friend/SearchRunner", U, "frontend.SearchRunnerRequest", "frontend.SearchRunnerResponse"},
        {"/frontend.Group/CreateGroup", U, "frontend.CreateGroupRequest", "frontend.CreateGroupResponse"},
        {"/frontend.Group/Invite", U, "frontend.InviteRequest", "frontend.InviteResponse"},
        {"/frontend.Group/RespondInvite", U, "frontend.RespondInviteRequest",
         "frontend.RespondInviteResponse"},
        {"/frontend.Group/ListInvites", U, "frontend.ListInvitesRequest", "frontend.ListInvitesResponse"},
        {"/frontend.Group/LeaveGroup", U, "frontend.LeaveGroupRequest", "frontend.LeaveGroupResponse"},
        {"/frontend.Group/Kick", U, "frontend.KickRequest", "frontend.KickResponse"},
        {"/frontend.Group/WaitForGroupMatchmake", D, "frontend.WaitForGroupMatchmakeRequest",
         "frontend.WaitForGroupMatchmakeResponse"},
        {"/frontend.Reward/ClaimRewards", U, "frontend.ClaimRewardsRequest", "frontend.ClaimRewardsResponse"},
        {"/frontend.Mission/RerollMission", U, "frontend.RerollMissionRequest",
         "frontend.RerollMissionResponse"},
        {"/frontend.Lootbox/ClaimMatchLootbox", U, "frontend.ClaimMatchLootboxRequest",
         "frontend.ClaimMatchLootboxResponse"},
        {"/frontend.Leaderboard/GetMmrLeaderboard", U, "frontend.GetMmrLeaderboardRequest",
         "frontend.GetMmrLeaderboardResponse"},
        {"/frontend.InternalAccount/AccountRefresh", U, "frontend.AccountRefreshRequest",
         "frontend.AccountRefreshResponse"},
        {"/frontend.InternalAccount/PayoutMatchResult", U, "frontend.PayoutMatchResultRequest",
         "frontend.PayoutMatchResultResponse"},
        {"/frontend.InternalAccount/ProcessMatchResult", U, "frontend.ProcessMatchResultRequest",
         "frontend.ProcessMatchResultResponse"},
        {"/frontend.AdmobHandlerService/AdRewardPayout", U, "frontend.AdRewardPayoutRequest",
         "frontend.AdRewardPayoutResponse"},
    };

    // Flattens the services into one list, so that one index serves for the methods and the rows.
    std::vector<const google::protobuf::MethodDescriptor*> methods;
    for (const auto* service : ProtocolSchema::Services())
    {
        for (int i = 0; i < service->method_count(); ++i)
        {
            methods.push_back(service->method(i));
        }
    }
    ASSERT_EQ(methods.size(), expected.size());
    for (std::size_t i = 0; i < methods.size(); ++i)
    {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(ProtocolSchema::MethodPath(*methods[i]), expected[i].path);
        EXPECT_EQ(ProtocolSchema::Kind(*methods[i]), expected[i].kind);
        EXPECT_EQ(methods[i]->input_type()->full_name(), expected[i].request);
        EXPECT_EQ(methods[i]->output_type()->full_name(), expected[i].response);
        // The way back: looking up the path has to return the same descriptor. This also shows
        // that no two procedures share a path, since one lookup could not return both.
        EXPECT_EQ(ProtocolSchema::FindMethod(expected[i].path), methods[i]);
    }
}

TEST(ProtocolProcedures, UnknownPathsFindNoMethod)
{
    // The paths go wrong in different parts: empty, a slash alone, no leading slash, no method
    // name, an unknown method, a package that does not hold the service, and an unknown service.
    // Only a full match counts, so Sync under commons finds nothing though frontend has it.
    for (const char* path : {"", "/", "frontend.Sync/Sync", "/frontend.Sync/", "/frontend.Sync/Nope",
                             "/commons.Sync/Sync", "/frontend.Nope/Sync"})
    {
        EXPECT_EQ(ProtocolSchema::FindMethod(path), nullptr) << path;
    }
}

TEST(ProtocolProcedures, GeneratedStubsAndServerBasesExistForEveryKindIncludingSchemaOnlyServices)
{
    // The generated method names are the paths the stubs call.
    EXPECT_STREQ(frontend::Sync::service_full_name(), "frontend.Sync");
    // EXPECT_STREQ compares the characters, as service_full_name returns a C string and == would
    // compare addresses.
    EXPECT_STREQ(frontend::InternalAccount::service_full_name(), "frontend.InternalAccount");
    EXPECT_STREQ(frontend::AdmobHandlerService::service_full_name(), "frontend.AdmobHandlerService");
    // The generated Service class can be made without overriding anything, because it has a
    // default body for each procedure that answers with the status UNIMPLEMENTED.
    frontend::InternalAccount::Service internalAccountBase;
    frontend::AdmobHandlerService::Service adPayoutBase;
    EXPECT_TRUE(internalAccountBase.has_synchronous_methods());
    EXPECT_TRUE(adPayoutBase.has_synchronous_methods());
}

TEST(ProtocolNamespaces, GeneratedTypesAreReachableUnderTheProgramsNamespaces)
{
    // Checked while compiling: both names must mean one and the same type, not a copy or a
    // wrapper. The leading :: starts at the global namespace, where the generated code lives.
    static_assert(std::is_same_v<Vantrel::Commons::UserState, ::commons::UserState>);
    static_assert(std::is_same_v<Vantrel::Frontend::Sync::Stub, ::frontend::Sync::Stub>);
    static_assert(std::is_same_v<Vantrel::Orchestrator::Response, ::orchestrator::Response>);
    // Protobuf generates a nested enum outside its message as Mission_Type and gives the class the
    // alias Type, so both spellings meet here.
    static_assert(std::is_same_v<Vantrel::Commons::Mission::Type, ::commons::Mission_Type>);
    // The program's own helpers stand beside them.
    Vantrel::Commons::UserState state;
    // The map is empty, so the call changes nothing; it shows that the helper takes the generated
    // map type. The accessor is in lower case because protobuf lowers the field name
    // claimableTasks for C++.
    Vantrel::Commons::MapFieldExtensions::MergeFrom(*state.mutable_claimabletasks(), state.claimabletasks());
    EXPECT_EQ(Vantrel::Commons::ProtocolSchema::Files().front()->package(), "commons");
}

} // namespace
} // namespace Vantrel::Tests
