// Golden byte sequences of the protocol's messages: each case is encoded and compared byte for byte, then the
// bytes are decoded and must give the same message back.
#include "WireBytes.h"

#include "definition/admin.pb.h"
#include "definition/admob_handler.pb.h"
#include "definition/common.pb.h"
#include "definition/deck.pb.h"
#include "definition/emoji.pb.h"
#include "definition/friend.pb.h"
#include "definition/group.pb.h"
#include "definition/hero.pb.h"
#include "definition/internal_account.pb.h"
#include "definition/leaderboard.pb.h"
#include "definition/lootbox.pb.h"
#include "definition/map.pb.h"
#include "definition/matchmake.pb.h"
#include "definition/mission.pb.h"
#include "definition/orchestrator.pb.h"
#include "definition/reward.pb.h"
#include "definition/session.pb.h"
#include "definition/shop.pb.h"
#include "definition/sync.pb.h"
#include "definition/user_data.pb.h"
#include "protocol/MessageEquality.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Tests
{
namespace
{

using google::protobuf::Message;

// Holds a factory instead of a finished message because test parameters have to be copyable: a
// std::function can be copied, a unique_ptr cannot. Each call to make gives a fresh message, so
// the two tests share no state.
struct WireCase
{
    // Becomes the suffix of the test's name, with every character that is not a letter or digit
    // replaced, so two names must still differ after that replacement.
    std::string name;
    std::function<std::unique_ptr<Message>()> make;
    std::string bytes;
};

// M has to be spelled out at the call because it cannot be deduced from a lambda. It also fixes
// the type behind auto& in the fill lambdas, since std::function<void(M&)> calls them with an M.
template <typename M> std::function<std::unique_ptr<Message>()> Make(std::function<void(M&)> fill)
{
    // Captured by value, as the returned function is called long after this parameter has gone.
    return [fill]
    {
        auto message = std::make_unique<M>();
        fill(*message);
        return message;
    };
}

// Gives two upper-case digits and a space for each byte, so {10, 0} becomes "0A 00 ". Zero and
// unprintable bytes thus stay visible when a comparison fails.
std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    // The unsigned type matters: where char is signed, 0xFF would be -1, and the shift below would
    // give a negative index into digits.
    for (const unsigned char byte : bytes)
    {
        text += digits[byte >> 4];
        text += digits[byte & 15];
        text += ' ';
    }
    return text;
}

// To read the expected bytes, split each tag into field number * 8 + wire type: 0 is a varint, 2 a
// length followed by content, 5 four little-endian bytes. So 10 is field 1 with a length and 53 is
// field 6 as a float. Fields appear in ascending number, and a plain field at its default value is
// left out.
std::vector<WireCase> Cases()
{
    std::vector<WireCase> cases;
    auto add = [&](std::string name, std::function<std::unique_ptr<Message>()> make, std::string bytes) {
        cases.push_back({std::move(name), std::move(make), std::move(bytes)});
    };

    // Account state.
    add("empty user state", Make<commons::UserState>([](auto&) {}), "");
    // Calling the mutable accessor is enough to make a submessage present, so it is written with
    // length 0, unlike the case before, which writes nothing.
    add("user state with an empty profile", Make<commons::UserState>([](auto& s) { s.mutable_userdata(); }),
        Bytes({10, 0}));
    // Field 16 is the first whose tag exceeds seven bits: 16 * 8 = 128, which as a varint is 128,
    // 1. Field 15 still fits in one byte.
    add("welcome attendance point has a two-byte tag",
        Make<commons::UserState>([](auto& s) { s.set_welcomeattendancepoint(3); }), Bytes({128, 1, 3}));
    // Field 22: 22 * 8 = 176, split into the low seven bits 48 with the continuation bit (176) and
    // then 1.
    add("mission reroll cost has a two-byte tag",
        Make<commons::UserState>([](auto& s) { s.set_missionrerollcost(100); }), Bytes({176, 1, 100}));
    // The epoch has zero seconds and zero nanoseconds, so the timestamp's content is empty. The
    // field itself must still be written, or a reader could not tell the epoch from no time at
    // all.
    add("box ticket refill time at the epoch",
        Make<commons::UserState>([](auto& s) { s.mutable_boxticketstockrefilltime(); }), Bytes({194, 1, 0}));
    add("extra loot-box roll count",
        Make<commons::UserState>([](auto& s) { s.set_lastextraclaimablelootboxrollcount(2); }),
        Bytes({208, 1, 2}));
    // Packed values share one tag and one byte length. The length 4 counts bytes, not items: 300
    // takes two of them, 172 and 2, as 44 + 2 * 128 = 300.
    add("equipped deck items are packed",
        Make<commons::UserState>(
            [](auto& s)
            {
                s.add_equippeddeckitemids(1);
                s.add_equippeddeckitemids(2);
                s.add_equippeddeckitemids(300);
            }),
        Bytes({34, 4, 1, 2, 172, 2}));
    // A map entry travels as a small message with the key in field 1 and the value in field 2: 10,
    // 1, 97 is "a" and 16, 3 is the value. Keep map cases to one entry, because protobuf promises
    // no order among several.
    add("claimable task a -> 3",
        Make<commons::UserState>([](auto& s) { (*s.mutable_claimabletasks())["a"] = 3; }),
        Bytes({42, 5, 10, 1, 97, 16, 3}));
    // A negative int32 is sign-extended to 64 bits, which needs ten groups of seven bits. The
    // entry's length is therefore 3 for the key, 1 for the value's tag and 10 for the value, 14 in
    // all.
    add("claimed task a -> -1 takes a ten-byte value",
        Make<commons::UserState>([](auto& s) { (*s.mutable_claimabletasks())["a"] = -1; }),
        Bytes({42, 14, 10, 1, 97, 16}) + MinusOneVarint());
    // Elements without content still count: each is written as its tag and a zero length, so the
    // number of elements survives decoding. The fields are 15, 20 and 21, and only the first has a
    // one-byte tag.
    add("daily and pass missions",
        Make<commons::UserState>(
            [](auto& s)
            {
                s.add_dailymissions();
                s.add_passmissions();
                s.add_rewardedads();
            }),
        Bytes({122, 0, 162, 1, 0, 170, 1, 0}));
    add("profile ranked", Make<commons::UserData>([](auto& d) { d.set_ranked(true); }), Bytes({120, 1}));
    // 1.5f is 0x3FC00000, sent lowest byte first as 0, 0, 192, 63.
    add("profile mmr 1.5", Make<commons::UserData>([](auto& d) { d.set_mmr(1.5f); }),
        Bytes({53, 0, 0, 192, 63}));
    add("friend runner tags", Make<commons::UserData>([](auto& d) { d.add_friendrunnertags("a#1"); }),
        Bytes({98, 3, 'a', '#', '1'}));
    add("hero skins", Make<commons::HeroEntry>([](auto& h) { h.add_ownedskinids("5"); }),
        Bytes({50, 1, '5'}));

    // Match, map and leaderboard records.
    add("matchmaking participant",
        Make<commons::MatchParticipant>(
            [](auto& p)
            {
                p.set_uid("u");
                p.set_heroid("7");
            }),
        Bytes({10, 1, 117, 18, 1, 55}));
    // The first six bytes equal those of the previous case, so the extra fields only append. The
    // floats are 12.5f = 0x41480000 in field 5 and 30.0f = 0x41F00000 in field 6.
    add("reported participant",
        Make<commons::MatchParticipant>(
            [](auto& p)
            {
                p.set_uid("u");
                p.set_heroid("7");
                p.set_dnf(true);
                p.set_score(12.5f);
                p.set_alivetimesec(30.0f);
            }),
        Bytes({10, 1, 117, 18, 1, 55, 24, 1, 45, 0, 0, 72, 65, 53, 0, 0, 240, 65}));
    // Six dates in fields 2 to 7, each present but empty. Swapping two field numbers would not
    // change these bytes, but decoding them all into one message shows that every one of the six
    // is present.
    add("publication dates all at the epoch",
        Make<commons::MapPublishData>(
            [](auto& d)
            {
                d.mutable_createddate();
                d.mutable_submitteddate();
                d.mutable_approveddate();
                d.mutable_rejecteddate();
                d.mutable_publisheddate();
                d.mutable_featureddate();
            }),
        Bytes({18, 0, 26, 0, 34, 0, 42, 0, 50, 0, 58, 0}));
    // 125.5f is 0x42FB0000, a value a float holds exactly, so the comparison needs no tolerance.
    add("leaderboard time 125.5 s", Make<commons::LeaderboardEntry>([](auto& e) { e.set_score(125.5f); }),
        Bytes({37, 0, 0, 251, 66}));
    // The same bits as 12.5f with the sign bit set, which turns the last byte from 65 into 193. A
    // negative float stays four bytes long.
    add("result mmr change -12.5", Make<commons::MatchResultEntry>([](auto& e) { e.set_mmr(-12.5f); }),
        Bytes({45, 0, 0, 72, 193}));
    add("battle pass type 2", Make<commons::PlayerEntry>([](auto& e) { e.set_battlepasstype(2); }),
        Bytes({32, 2}));
    // An explicit false equals the default and leaves no trace, so a reader cannot tell it from a
    // field that was not set.
    add("unranked leaderboard row", Make<commons::MmrLeaderboardEntry>([](auto& e) { e.set_ranked(false); }),
        "");
    add("challengers 5", Make<commons::MapEntry>([](auto& e) { e.set_challengers(5); }), Bytes({40, 5}));
    // 4294967295 is 2^32 - 1. As an unsigned value it is not sign-extended and needs five bytes:
    // four carry 28 bits and the last carries the remaining four, 15. A signed field holding the
    // same bits would take ten.
    add("challengers above the int32 range",
        Make<commons::MapEntry>([](auto& e) { e.set_challengers(4294967295u); }),
        Bytes({40, 255, 255, 255, 255, 15}));
    // This case and the next two use three different message types but expect identical bytes,
    // which pins the field numbers of code, data and error to the same layout in each.
    add("commons response",
        Make<commons::Response>(
            [](auto& r)
            {
                r.set_code(7);
                r.set_data("d");
                r.set_error("e");
            }),
        Bytes({8, 7, 18, 1, 'd', 26, 1, 'e'}));
    add("commons base response",
        Make<commons::BaseResponse>(
            [](auto& r)
            {
                r.set_code(7);
                r.set_data("d");
                r.set_error("e");
            }),
        Bytes({8, 7, 18, 1, 'd', 26, 1, 'e'}));
    add("orchestrator response",
        Make<orchestrator::Response>(
            [](auto& r)
            {
                r.set_code(7);
                r.set_data("d");
                r.set_error("e");
            }),
        Bytes({8, 7, 18, 1, 'd', 26, 1, 'e'}));

    // Mission records, invitations, products.
    add("play record keys are packed",
        Make<commons::GamePlayData>(
            [](auto& d)
            {
                d.add_keys(commons::Mission_Type_GameWin);
                d.add_keys(commons::Mission_Type_MatchCount);
            }),
        Bytes({10, 2, 2, 15}));
    add("empty records element is present", Make<commons::GamePlayData>([](auto& d) { d.add_values(); }),
        Bytes({18, 0}));
    // Property keys and values are two separate packed runs, in fields 4 and 5, so each has its
    // own tag and length even with a single element.
    add("mission record",
        Make<commons::MissionRecord>(
            [](auto& r)
            {
                r.set_mergetype(commons::Mission_Merge_Type_Total);
                r.set_measuretype(commons::Mission_Measure_Type_Count);
                r.set_measurevalue(1);
                r.add_propertykeys(commons::Mission_Property_Type_Hero);
                r.add_propertyvalues(7);
            }),
        Bytes({8, 3, 16, 1, 24, 1, 34, 1, 1, 42, 1, 7}));
    add("group invite expiring at the epoch",
        Make<commons::GroupInvite>([](auto& i) { i.mutable_expiration(); }), Bytes({26, 0}));
    add("product price 0 is not written", Make<commons::Product>([](auto& p) { p.set_price(0.0); }), "");
    // Only numeric fields can be packed. Repeated strings write the tag 98 (field 12) again before
    // each element, in the order they were added.
    add("product reward ids",
        Make<commons::Product>(
            [](auto& p)
            {
                p.add_reward_ids("r1");
                p.add_reward_ids("r2");
            }),
        Bytes({98, 2, 'r', '1', 98, 2, 'r', '2'}));
    // Field 17 gives the two-byte tag 136, 1. The -1 follows as a full ten-byte varint, so this
    // one value costs twelve bytes.
    add("product without buy limit", Make<commons::Product>([](auto& p) { p.set_buy_limit_count(-1); }),
        Bytes({136, 1}) + MinusOneVarint());
    // Here the type is text with a length, whereas the player entry above carries its battle pass
    // type as a number.
    add("battle pass type text", Make<commons::BattlePass>([](auto& b) { b.set_type("vip"); }),
        Bytes({18, 3, 'v', 'i', 'p'}));

    // Sync, user data, shop, hero, deck, emoji, admin.
    add("sync request", Make<frontend::SyncRequest>([](auto& r) { r.mutable_lastupdated(); }),
        Bytes({0x0A, 0x00}));
    add("nickname", Make<frontend::UpdateNicknameRequest>([](auto& r) { r.set_nickname("Bo"); }),
        Bytes({10, 2, 'B', 'o'}));
    add("empty nickname", Make<frontend::UpdateNicknameRequest>([](auto&) {}), "");
    add("top mmr 1", Make<frontend::LookupUserResponse>([](auto& r) { r.set_topmmr(1.0f); }),
        Bytes({29, 0, 0, 128, 63}));
    add("looked-up deck items", Make<frontend::LookupUserResponse>([](auto& r) { r.add_deckitems(); }),
        Bytes({42, 0}));
    add("empty catalogue request", Make<frontend::GetCatalogRequest>([](auto&) {}), "");
    add("empty layout request", Make<frontend::GetLayoutRequest>([](auto&) {}), "");
    // Lengths nest from the inside out. The component is 3 bytes; the section holds 2 + 8 for its
    // category and 2 + 3 for that component, 15 in all; the layout adds the section's tag and
    // length, which makes 17.
    add("layout section",
        Make<frontend::GetLayoutResponse>(
            [](auto& r)
            {
                auto* section = r.mutable_layout()->add_components();
                section->set_category("Currency");
                section->add_components()->set_productid("p");
            }),
        Bytes({10, 17, 10, 15, 10, 8, 'C', 'u', 'r', 'r', 'e', 'n', 'c', 'y', 18, 3, 10, 1, 'p'}));
    add("select hero",
        Make<frontend::SelectHeroRequest>(
            [](auto& r)
            {
                r.set_heroid("3");
                r.set_skinid("30");
                r.set_skinonly(true);
            }),
        Bytes({10, 1, '3', 18, 2, '3', '0', 24, 1}));
    // An empty packed list writes nothing at all, not a tag with length 0, so clearing the deck
    // and leaving the field alone look the same on the wire.
    add("empty equipped deck", Make<frontend::UpdateEquippedDeckItemsRequest>([](auto&) {}), "");
    // The two tens differ in meaning: the first is the tag of field 1 and the second the byte
    // length of the run, which holds one ten-byte value.
    add("negative deck item id is ten bytes in the packed run",
        Make<frontend::UpdateEquippedDeckItemsRequest>([](auto& r) { r.add_deckitemids(-1); }),
        Bytes({10, 10}) + MinusOneVarint());
    add("no emojis", Make<frontend::SelectEmojisRequest>([](auto&) {}), "");
    add("emojis 1 2 3",
        Make<frontend::SelectEmojisRequest>(
            [](auto& r)
            {
                r.add_emojiids(1);
                r.add_emojiids(2);
                r.add_emojiids(3);
            }),
        Bytes({10, 3, 1, 2, 3}));
    // Only the user id is set here. The resource amounts keep their default of 0 and are not sent.
    add("resources at 0 write only the user",
        Make<frontend::SetUserResourcesRequest>([](auto& r) { r.set_userid("x"); }), Bytes({10, 1, 'x'}));
    add("negative gold", Make<frontend::SetUserResourcesRequest>([](auto& r) { r.set_gold(-1); }),
        Bytes({16}) + MinusOneVarint());

    // Matchmaking, presence, orchestrator.
    add("main-race request leaves the mode off the wire",
        Make<frontend::MatchmakeRequest>(
            [](auto& r)
            {
                r.set_mode(commons::MAIN);
                r.add_participants()->set_uid("u");
            }),
        Bytes({18, 3, 10, 1, 'u'}));
    add("time-attack request",
        Make<frontend::TimeAttackRequest>(
            [](auto& r)
            {
                r.set_mode(commons::DAILY_PUZZLE);
                r.set_uid("u");
                r.set_mapcreatorid("c");
                r.set_mapname("m");
                r.set_heroid("1");
            }),
        Bytes({0x08, 3, 0x12, 1, 'u', 0x1A, 1, 'c', 0x22, 1, 'm', 0x2A, 1, '1'}));
    // The tags run from 0x0A for field 1 to 0x38 for field 7. The last two fields are varints:
    // true as 1, then the mode, whose value is also 1.
    add("matchmaking answer keys",
        Make<frontend::MatchmakeResponse>(
            [](auto& r)
            {
                r.set_region("eu");
                r.set_roomid("r");
                r.set_matchmakeid("i");
                r.set_mapcreatorid("c");
                r.set_mapname("m");
                r.set_latencycheck(true);
                r.set_mode(commons::TIMEATTACK);
            }),
        Bytes({0x0A, 2, 'e', 'u', 0x12, 1, 'r', 0x1A, 1, 'i', 0x22, 1, 'c', 0x2A, 1, 'm', 0x30, 1, 0x38, 1}));
    // The offline ping is the zero value, so the whole message is zero bytes long. A receiver has
    // to accept an empty payload as a valid request.
    add("offline ping is empty",
        Make<frontend::SessionRequest>([](auto& r) { r.set_type(frontend::PING_OFFLINE); }), "");
    add("online ping", Make<frontend::SessionRequest>([](auto& r) { r.set_type(frontend::PING_ONLINE); }),
        Bytes({0x08, 1}));
    add("status-change notification",
        Make<frontend::SessionResponse>([](auto& r)
                                        { r.set_type(frontend::SERVER_NOFITIVATION_FRIEND_STATUS_CHANGE); }),
        Bytes({0x08, 4}));
    // Tag 80 is field 10, and 3 is the same number that the time-attack request above sends for
    // this mode.
    add("daily-puzzle standby answer",
        Make<orchestrator::StandbyResponse>([](auto& r) { r.set_matchmode(commons::DAILY_PUZZLE); }),
        Bytes({80, 3}));
    add("main standby answer",
        Make<orchestrator::StandbyResponse>([](auto& r) { r.set_matchmode(commons::MAIN); }), "");
    // READY is sent as 2 in field 6. The zero value of this enum is the unknown state, which the
    // next case shows is not written.
    add("first lifecycle snapshot",
        Make<orchestrator::ReportDedicatedServerLifecycleRequest>(
            [](auto& r)
            {
                r.set_serverid("s1");
                r.set_lifecycle(orchestrator::READY);
            }),
        Bytes({10, 2, 's', '1', 48, 2}));
    add("unknown lifecycle is not written",
        Make<orchestrator::ReportDedicatedServerLifecycleRequest>(
            [](auto& r) { r.set_lifecycle(orchestrator::LIFECYCLE_UNKNOWN); }),
        "");
    add("retire report dry run",
        Make<orchestrator::ReportMatchResultRequest>([](auto& r) { r.set_mmrdryrun(true); }), Bytes({56, 1}));
    // Field 11 carries the kind as text, not as an enum number, so its spelling is part of the
    // wire format. The 9 counts the letters of "Matchmake".
    add("match kind",
        Make<orchestrator::ReportMatchResultRequest>([](auto& r) { r.set_matchtype("Matchmake"); }),
        Bytes({90, 9, 'M', 'a', 't', 'c', 'h', 'm', 'a', 'k', 'e'}));

    // Maps, friends, groups, rewards, missions, loot boxes, leaderboard.
    add("empty list request", Make<frontend::ListMyMapsRequest>([](auto&) {}), "");
    add("empty daily puzzle request", Make<frontend::GetDailyPuzzleRequest>([](auto&) {}), "");
    add("search by map name",
        Make<frontend::SearchMapRequest>(
            [](auto& r)
            {
                r.set_criteria(frontend::MAP_NAME);
                r.set_value("ab");
            }),
        Bytes({8, 1, 18, 2, 'a', 'b'}));
    add("empty search", Make<frontend::SearchMapRequest>([](auto& r) { r.set_criteria(frontend::UNKNOWN); }),
        "");
    // -1.0f is 0xBF800000 and takes four bytes in field 2, unlike the ten bytes of an integer -1.
    add("attempt post -1", Make<frontend::PostSingleModeRecordRequest>([](auto& r) { r.set_score(-1.0f); }),
        Bytes({21, 0, 0, 128, 191}));
    // A score of exactly 0 decodes like a missing score, so the two cannot be told apart after the
    // trip.
    add("time 0 is not written",
        Make<frontend::PostSingleModeRecordRequest>([](auto& r) { r.set_score(0.0f); }), "");
    add("get map",
        Make<frontend::GetMapRequest>(
            [](auto& r)
            {
                r.set_creatorid("c");
                r.set_mapname("m");
            }),
        Bytes({10, 1, 'c', 18, 1, 'm'}));
    // Offline is the zero value here too, so only the runner tag is written and a missing status
    // reads back as offline.
    add("offline friend has no status",
        Make<frontend::OnlineStatus>(
            [](auto& s)
            {
                s.set_runnertag("a#1");
                s.set_status(frontend::PING_OFFLINE);
            }),
        Bytes({10, 3, 'a', '#', '1'}));
    add("friend request lists",
        Make<frontend::ListFriendInvitesResponse>(
            [](auto& r)
            {
                r.add_invites();
                r.add_newinvites();
            }),
        Bytes({0x0A, 0, 0x12, 0}));
    add("accepting an invitation",
        Make<frontend::RespondInviteRequest>(
            [](auto& r)
            {
                r.set_roomid("12345");
                r.set_accept(true);
            }),
        Bytes({0x0A, 5, '1', '2', '3', '4', '5', 0x10, 0x01}));
    add("empty group wait request", Make<frontend::WaitForGroupMatchmakeRequest>([](auto&) {}), "");
    add("reward without replacement",
        Make<frontend::RewardClaimEntry>(
            [](auto& e)
            {
                e.set_contentid("1");
                e.set_amount(2);
            }),
        Bytes({10, 1, '1', 16, 2}));
    // Slot 1 is written, while slot 0 in the next case is the default and gives an empty message.
    add("reroll slot 1", Make<frontend::RerollMissionRequest>([](auto& r) { r.set_missionnumber(1); }),
        Bytes({0x08, 0x01}));
    add("reroll slot 0 is empty", Make<frontend::RerollMissionRequest>([](auto&) {}), "");
    add("loot box claim", Make<frontend::ClaimMatchLootboxRequest>([](auto&) {}), "");
    add("friends leaderboard",
        Make<frontend::GetMmrLeaderboardRequest>([](auto& r) { r.set_friendsonly(true); }),
        Bytes({0x08, 0x01}));
    add("global leaderboard", Make<frontend::GetMmrLeaderboardRequest>([](auto&) {}), "");
    // A rank of 0 is the default and vanishes, and so does an empty list of rows.
    add("empty leaderboard answer",
        Make<frontend::GetMmrLeaderboardResponse>([](auto& r) { r.set_myrank(0); }), "");

    // Internal account and ad payout.
    add("payout without participant",
        Make<frontend::PayoutMatchResultRequest>([](auto& r) { r.set_rank(0); }), "");
    add("negative rank", Make<frontend::PayoutMatchResultRequest>([](auto& r) { r.set_rank(-1); }),
        Bytes({16}) + MinusOneVarint());
    // Timestamps and empty repeated elements look alike on the wire, each a tag and a zero length.
    // Only the field numbers, 4 to 7, tell them apart.
    add("processed match times at the epoch",
        Make<frontend::ProcessMatchResultRequest>(
            [](auto& r)
            {
                r.mutable_matchstarttimestamp();
                r.mutable_matchendtimestamp();
                r.add_orderedparticipants();
                r.add_orderedgameplaydata();
            }),
        Bytes({34, 0, 42, 0, 50, 0, 58, 0}));
    add("payout success", Make<frontend::AdRewardPayoutResponse>([](auto& r) { r.set_success(true); }),
        Bytes({8, 1}));
    // The text is one character, U+00E9, but the length is 2, because string lengths count UTF-8
    // bytes.
    add("payout url in UTF-8",
        Make<frontend::AdRewardPayoutRequest>([](auto& r) { r.set_callback_url("\xC3\xA9"); }),
        Bytes({10, 2, 0xC3, 0xA9}));
    return cases;
}

class ProtocolWireFormat : public testing::TestWithParam<WireCase>
{
};

TEST_P(ProtocolWireFormat, EncodesToTheGoldenBytes)
{
    const auto message = GetParam().make();
    const std::string bytes = message->SerializeAsString();
    // Compared as hex text so that a failure prints readable bytes.
    EXPECT_EQ(Hex(bytes), Hex(GetParam().bytes));
    // The size is computed separately from writing, so it is checked on its own. Code that
    // reserves a buffer by this size relies on the two agreeing.
    EXPECT_EQ(message->ByteSizeLong(), GetParam().bytes.size());
}

TEST_P(ProtocolWireFormat, DecodesTheGoldenBytesToTheSameMessage)
{
    const auto expected = GetParam().make();
    // Only the base type is known here. New() gives an empty message of the same concrete type as
    // the expected one.
    std::unique_ptr<Message> decoded(expected->New());
    // Stops the test on a parse failure, as comparing a half-read message would say nothing. An
    // empty byte string parses successfully and gives the default message.
    ASSERT_TRUE(decoded->ParseFromString(GetParam().bytes));
    EXPECT_TRUE(Commons::MessageEquality::Equals(*decoded, *expected)) << decoded->ShortDebugString();
    // Encoding the decoded message again shows that nothing was lost or added on the way through.
    EXPECT_EQ(Hex(decoded->SerializeAsString()), Hex(GetParam().bytes));
}

// Runs both tests once for each case. GoogleTest accepts only letters, digits and underscores in a
// parameter name and refuses duplicates, so the generator rewrites the case names: "claimable task
// a -> 3" becomes "claimable_task_a____3".
INSTANTIATE_TEST_SUITE_P(GoldenBytes, ProtocolWireFormat, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<WireCase>& info)
                         {
                             std::string name;
                             for (const char c : info.param.name)
                             {
                                 // The cast keeps the argument in the range isalnum accepts; a
                                 // negative char would be undefined behaviour.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace Vantrel::Tests
