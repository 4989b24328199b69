// The protocol's message rules beyond single golden sequences: defaults, packed and unpacked repeated fields,
// unknown fields and numbers, merge, copy, equality and the text form.
#include "WireBytes.h"

#include "definition/admob_handler.pb.h"
#include "definition/common.pb.h"
#include "definition/emoji.pb.h"
#include "definition/hero.pb.h"
#include "definition/mission.pb.h"
#include "definition/orchestrator.pb.h"
#include "definition/sync.pb.h"
#include "protocol/MessageEquality.h"
#include "protocol/MessageText.h"
#include "protocol/ProtocolSchema.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/duration.pb.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace Vantrel::Tests
{
namespace
{

using Commons::MessageEquality;

// The check is non-fatal: a failed parse marks the test as failed, but the message is still
// returned with whatever was read, so later expectations may fail as a consequence.
template <typename M> M Parse(const std::string& bytes)
{
    M message;
    EXPECT_TRUE(message.ParseFromString(bytes));
    return message;
}

TEST(ProtocolDefaults, EveryMessageOfTheSchemaAtItsDefaultsIsZeroBytesAndZeroBytesParseToIt)
{
    int messages = 0;
    // Only top-level messages of each file are visited; message_type does not list nested types.
    for (const auto* file : Commons::ProtocolSchema::Files())
    {
        for (int i = 0; i < file->message_type_count(); ++i)
        {
            const auto* prototype =
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(file->message_type(i));
            // The prototype is the shared default instance owned by the factory. New() hands out a
            // separate mutable message that the caller must delete, hence the unique_ptr.
            std::unique_ptr<google::protobuf::Message> message(prototype->New());
            EXPECT_EQ(message->SerializeAsString(), "") << file->message_type(i)->full_name();
            EXPECT_TRUE(message->ParseFromString(""));
            EXPECT_TRUE(MessageEquality::Equals(*message, *prototype));
            ++messages;
        }
    }
    // Without a lower bound, an empty file list would let the loops pass without having checked
    // anything.
    EXPECT_GT(messages, 120);
}

TEST(ProtocolDefaults, AbsentAndPresentButEmptyMessageFieldsDiffer)
{
    const auto absent = Parse<frontend::SelectHeroResponse>("");
    EXPECT_FALSE(absent.has_userstate());

    // 10 is the key of field 1 with wire type 2 (1 * 8 + 2), and 0 is its length: the sub-message
    // is there but has no content. Presence alone makes the two messages unequal.
    const auto present = Parse<frontend::SelectHeroResponse>(Bytes({10, 0}));
    EXPECT_TRUE(present.has_userstate());
    EXPECT_FALSE(MessageEquality::Equals(absent, present));
}

TEST(ProtocolRepeatedFields, PackedAndUnpackedFormsAreReadInWireOrderAndWrittenPacked)
{
    // Packed 1, 2, 300 followed by the single element 7.
    const auto state = Parse<commons::UserState>(Bytes({34, 4, 1, 2, 172, 2, 32, 7}));
    // Key 34 is field 4 packed and key 32 is field 4 as a single varint. The bytes 172, 2 decode
    // to 44 + 2 * 128 = 300. Writing joins both pieces into one packed record of 5 bytes.
    ASSERT_EQ(state.equippeddeckitemids_size(), 4);
    EXPECT_EQ(state.equippeddeckitemids(2), 300);
    EXPECT_EQ(state.equippeddeckitemids(3), 7);
    EXPECT_EQ(state.SerializeAsString(), Bytes({34, 5, 1, 2, 172, 2, 7}));

    const auto emojis = Parse<frontend::SelectEmojisRequest>(Bytes({8, 1, 8, 2, 8, 3}));
    // Three records under key 8 become one under key 10: same field number 1, but wire type 2 and
    // a length of 3.
    EXPECT_EQ(emojis.SerializeAsString(), Bytes({10, 3, 1, 2, 3}));

    // Unpacked, packed, unpacked again: all values in input order.
    const auto play = Parse<commons::GamePlayData>(Bytes({8, 1, 10, 2, 2, 15, 8, 3}));
    // The values arrive as 1, then 2 and 15 from the packed piece, then 3, so index 2 holds 15 and
    // index 3 holds 3.
    ASSERT_EQ(play.keys_size(), 4);
    EXPECT_EQ(play.keys(0), commons::Mission_Type_RoundWin);
    EXPECT_EQ(play.keys(2), commons::Mission_Type_MatchCount);
    EXPECT_EQ(play.keys(3), commons::Mission_Type_ItemAttack);
}

TEST(ProtocolRepeatedFields, PropertyListsOfUnequalLengthDecode)
{
    // Field 4 carries two keys and field 5 one value. The parser does not pair the lists, so code
    // that walks both by index must check each length.
    const auto record = Parse<commons::MissionRecord>(Bytes({34, 2, 1, 2, 42, 1, 7}));
    EXPECT_EQ(record.propertykeys_size(), 2);
    EXPECT_EQ(record.propertyvalues_size(), 1);
}

TEST(ProtocolUnknownFields, AnUndeclaredFieldSurvivesAndIsWrittenAfterTheDeclaredOnes)
{
    // Field 6 of the account state is not declared.
    const auto state = Parse<commons::UserState>(Bytes({48, 5, 10, 0}));
    EXPECT_TRUE(state.has_userdata());
    // 48 is field 6 with wire type 0. It came first in the input but is written last, so a
    // re-encoded message need not match its input byte for byte.
    EXPECT_EQ(state.SerializeAsString(), Bytes({10, 0, 48, 5}));

    // Field 9 of the standby answer is not used; matchMode (field 10) travels under tag 80.
    const auto standby = Parse<orchestrator::StandbyResponse>(Bytes({72, 1, 80, 3}));
    EXPECT_EQ(standby.matchmode(), commons::DAILY_PUZZLE);
    // Field 9 follows field 10 here, because unknown fields are not sorted in among the declared
    // ones by number.
    EXPECT_EQ(standby.SerializeAsString(), Bytes({80, 3, 72, 1}));

    // A trail id is never set by the game but survives a copy, a merge and a re-encoding.
    const auto select = Parse<frontend::SelectHeroRequest>(Bytes({34, 1, 't'}));
    frontend::SelectHeroRequest copy(select);
    frontend::SelectHeroRequest merged;
    merged.MergeFrom(select);
    EXPECT_EQ(copy.SerializeAsString(), Bytes({34, 1, 't'}));
    EXPECT_EQ(merged.trailid(), "t");
}

TEST(ProtocolUnknownFields, ADeclaredNumberWithAnotherWireTypeIsKeptAsUnknown)
{
    // selectedHeroId (7) is a string; a varint under number 7 does not go into it.
    const auto state = Parse<commons::UserState>(Bytes({56, 1}));
    EXPECT_EQ(state.selectedheroid(), "");
    EXPECT_EQ(state.SerializeAsString(), Bytes({56, 1}));
}

TEST(ProtocolUnknownFields, MessagesDifferingOnlyInUnknownFieldsAreUnequal)
{
    // Both messages have an empty userData and differ only by 48, 5, so comparing declared fields
    // alone would find them equal.
    const auto plain = Parse<commons::UserState>(Bytes({10, 0}));
    const auto extra = Parse<commons::UserState>(Bytes({10, 0, 48, 5}));
    EXPECT_FALSE(MessageEquality::Equals(plain, extra));
    EXPECT_TRUE(MessageEquality::Equals(extra, Parse<commons::UserState>(Bytes({10, 0, 48, 5}))));
}

TEST(ProtocolEnumerations, NumbersTheSchemaDoesNotNameArePreserved)
{
    const auto mission = Parse<commons::DailyMission>(Bytes({24, 16}));
    // Proto3 enumerations are open: the field holds the raw number, so code that switches over the
    // type needs a branch for values without a name.
    EXPECT_EQ(static_cast<int>(mission.type()), 16);
    EXPECT_EQ(mission.SerializeAsString(), Bytes({24, 16}));

    const auto play = Parse<commons::GamePlayData>(Bytes({10, 2, 16, 99}));
    // Inside a packed list the unnamed 99 keeps its position; moving it to the unknown fields
    // would shift the elements after it.
    ASSERT_EQ(play.keys_size(), 2);
    EXPECT_EQ(play.keys(1), 99);
    EXPECT_EQ(play.SerializeAsString(), Bytes({10, 2, 16, 99}));

    const auto standby = Parse<orchestrator::StandbyResponse>(Bytes({80, 9}));
    EXPECT_EQ(static_cast<int>(standby.matchmode()), 9);
}

TEST(ProtocolDecoding, LaterOccurrencesReplaceScalarsAndMergeMessages)
{
    EXPECT_EQ(Parse<frontend::RerollMissionRequest>(Bytes({8, 1, 8, 2})).missionnumber(), 2);

    // userData twice: gold 5, then gem 3.
    const auto state = Parse<commons::UserState>(Bytes({10, 2, 24, 5, 10, 2, 72, 3}));
    // The second userData is merged into the first. If it replaced the first, gold would be back
    // at 0.
    EXPECT_EQ(state.userdata().gold(), 5);
    EXPECT_EQ(state.userdata().gem(), 3);

    // Any non-zero varint reads as true.
    EXPECT_TRUE(Parse<commons::UserData>(Bytes({120, 2})).ranked());
}

TEST(ProtocolDecoding, MapEntriesReplaceEarlierKeysAndMayLackKeyOrValue)
{
    const auto state = Parse<commons::UserState>(
        Bytes({42, 5, 10, 1, 'a', 16, 1, 42, 5, 10, 1, 'a', 16, 2, 42, 0, 42, 3, 10, 1, 'b'}));
    // Four entries leave three keys. The second "a" overwrites 1 with 2, the entry of length 0
    // becomes an empty key with value 0, and "b" without a value also gets 0.
    ASSERT_EQ(state.claimabletasks_size(), 3);
    EXPECT_EQ(state.claimabletasks().at("a"), 2);
    EXPECT_EQ(state.claimabletasks().at(""), 0);
    EXPECT_EQ(state.claimabletasks().at("b"), 0);
}

TEST(ProtocolDecoding, MalformedInputFailsTheParse)
{
    const std::string cases[] = {
        Bytes({10, 5, 1}),                                            // length beyond the end
        Bytes({8, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}), // varint longer than ten bytes
        Bytes({8}),                                                   // key without its value
        Bytes({0, 1}),                                                // field number 0
        Bytes({29, 0, 0}),                                            // truncated fixed32
    };
    for (const auto& bytes : cases)
    {
        // A new message for every case keeps fields read before one failure out of the next parse.
        // Only the return value is checked, as a failed parse may leave the message partly filled.
        commons::UserState state;
        EXPECT_FALSE(state.ParseFromString(bytes));
    }
}

TEST(ProtocolMerge, UserStateMergesFieldByField)
{
    commons::UserState target;
    target.mutable_userdata()->set_gold(10);
    target.mutable_userdata()->set_nickname("Ann");
    target.add_equippeddeckitemids(1);
    target.add_heroes()->set_heroid("1");
    target.set_selectedheroid("1");
    (*target.mutable_claimabletasks())["kept"] = 4;
    (*target.mutable_claimabletasks())["claimed"] = 2;

    auto other = Parse<commons::UserState>(Bytes({48, 5})); // carries an unknown field
    other.mutable_userdata()->set_gold(20);                 // nickname left at its default
    other.add_equippeddeckitemids(1);
    other.add_heroes()->set_heroid("2");
    // Setting 0 equals not setting the field, so a merge does not carry it over. Consequently a
    // merge cannot reset a plain scalar to its default.
    other.set_weeklymissionpoint(0);
    other.mutable_battlepass()->set_level(3);
    (*other.mutable_claimabletasks())["claimed"] = -1;
    (*other.mutable_claimabletasks())["new"] = 1;

    target.MergeFrom(other);

    // Scalars are replaced, not summed: 10 merged with 20 gives 20.
    EXPECT_EQ(target.userdata().gold(), 20);
    EXPECT_EQ(target.userdata().nickname(), "Ann");
    ASSERT_EQ(target.equippeddeckitemids_size(), 2); // duplicates appended
    // Heroes are not matched by their id; elements of a repeated message field are appended as
    // they stand.
    ASSERT_EQ(target.heroes_size(), 2);
    EXPECT_EQ(target.heroes(1).heroid(), "2");
    EXPECT_EQ(target.selectedheroid(), "1");
    EXPECT_TRUE(target.has_battlepass());
    // Map entries go by key: "claimed" is overwritten, "kept" stays because the source lacks it,
    // and "new" is added.
    EXPECT_EQ(target.claimabletasks().at("claimed"), -1);
    EXPECT_EQ(target.claimabletasks().at("kept"), 4);
    EXPECT_EQ(target.claimabletasks().at("new"), 1);
    EXPECT_FALSE(target.has_lifetimeplaydata()); // absent in both
    // The one unknown field is the 48, 5 parsed into the source, so merging carries undeclared
    // data along too.
    EXPECT_EQ(target.GetReflection()->GetUnknownFields(target).field_count(), 1);
}

TEST(ProtocolMerge, MissionRecordKeepsNonDefaultsAndAppendsProperties)
{
    commons::MissionRecord record;
    record.set_measuretype(commons::Mission_Measure_Type_Time);
    record.add_propertykeys(commons::Mission_Property_Type_Hero);
    record.add_propertyvalues(7);

    commons::MissionRecord none;
    none.add_propertykeys(commons::Mission_Property_Type_Rank);
    none.add_propertyvalues(1);
    // The measure type of this source was never set, so it holds the default and leaves Time in
    // place, while both property lists grow by one.
    record.MergeFrom(none);
    EXPECT_EQ(record.measuretype(), commons::Mission_Measure_Type_Time);
    // Keys and values stay aligned only because the lists had equal lengths before the merge. Had
    // the first record lacked its value, the appended 1 would sit at index 0, beside the wrong
    // key.
    ASSERT_EQ(record.propertykeys_size(), 2);
    EXPECT_EQ(record.propertyvalues(1), 1);

    commons::MissionRecord count;
    count.set_measuretype(commons::Mission_Measure_Type_Count);
    // Count is not the default value, so this time the measure type is replaced.
    record.MergeFrom(count);
    EXPECT_EQ(record.measuretype(), commons::Mission_Measure_Type_Count);
}

TEST(ProtocolCopy, IsDeepAndCarriesUnknownFields)
{
    auto original = Parse<commons::UserState>(Bytes({48, 5}));
    original.mutable_userdata()->set_gold(1);
    original.add_heroes()->add_ownedskinids("9");

    commons::UserState copy(original);
    // The original is changed after the copy was made, in a sub-message and in a string inside a
    // list element; shared storage would show up as gold 2 and skin "8".
    original.mutable_userdata()->set_gold(2);
    original.mutable_heroes(0)->set_ownedskinids(0, "8");

    EXPECT_EQ(copy.userdata().gold(), 1);
    EXPECT_EQ(copy.heroes(0).ownedskinids(0), "9");
    // Unknown fields are written last, so the final two bytes of the encoding must be the
    // undeclared field.
    EXPECT_EQ(copy.SerializeAsString().substr(copy.ByteSizeLong() - 2), Bytes({48, 5}));
}

TEST(ProtocolEquality, FloatsCompareByBitPatternAndEqualMessagesHashEqually)
{
    commons::UserData nanA;
    commons::UserData nanB;
    nanA.set_mmr(std::numeric_limits<float>::quiet_NaN());
    nanB.set_mmr(std::numeric_limits<float>::quiet_NaN());
    // With the == operator NaN differs from itself, and a message holding one would not even equal
    // its own copy.
    EXPECT_TRUE(MessageEquality::Equals(nanA, nanB));
    // Equal messages must have equal hashes, or lookups in a hash container would miss them.
    EXPECT_EQ(MessageEquality::Hash(nanA), MessageEquality::Hash(nanB));

    commons::UserData zero;
    commons::UserData negativeZero;
    zero.set_mmr(0.0f);
    negativeZero.set_mmr(-0.0f);
    // 0.0f == -0.0f is true, but the sign bit differs, so the bitwise comparison tells them apart.
    EXPECT_FALSE(MessageEquality::Equals(zero, negativeZero));

    // A message of another type with the same bytes is never equal.
    commons::Response response;
    commons::BaseResponse baseResponse;
    response.set_code(1);
    baseResponse.set_code(1);
    EXPECT_FALSE(MessageEquality::Equals(response, baseResponse));

    commons::UserState a;
    commons::UserState b;
    (*a.mutable_claimabletasks())["x"] = 1;
    (*a.mutable_claimabletasks())["y"] = 2;
    (*b.mutable_claimabletasks())["y"] = 2;
    (*b.mutable_claimabletasks())["x"] = 1;
    // The maps were filled in opposite order. Neither equality nor hash may depend on that order,
    // nor on serialized bytes, whose map order is not fixed by default.
    EXPECT_TRUE(MessageEquality::Equals(a, b));
    EXPECT_EQ(MessageEquality::Hash(a), MessageEquality::Hash(b));
}

TEST(ProtocolProducts, ANegativeZeroPriceReadsAsZero)
{
    // The backend may send -0; the reader compares the price with 0 and finds it equal.
    commons::Product product;
    product.set_price(-0.0);
    // The sign survives only if the encoder writes -0.0 instead of skipping it as a default. A
    // skipped field would come back as +0, and the signbit check below would fail.
    const auto decoded = Parse<commons::Product>(product.SerializeAsString());
    EXPECT_TRUE(decoded.price() == 0.0);
    EXPECT_TRUE(std::signbit(decoded.price()));
}

TEST(ProtocolTimestamps, EpochAndTheUnsetEndTimeTravelPresent)
{
    frontend::SyncRequest request;
    request.mutable_lastupdated()->set_seconds(0);
    request.mutable_lastupdated()->set_nanos(0);
    // Zero seconds and nanos take no bytes, but the mutable_ calls made the timestamp present, so
    // its key and a length of 0 remain. Presence is what separates the epoch from no time sent.
    EXPECT_EQ(request.SerializeAsString(), Bytes({0x0A, 0x00}));
    const auto decoded = Parse<frontend::SyncRequest>(Bytes({0x0A, 0x00}));
    EXPECT_TRUE(decoded.has_lastupdated());
    EXPECT_EQ(decoded.lastupdated().seconds(), 0);

    // A retire report carries the unset end time: 0001-01-01T00:00:00Z.
    orchestrator::ReportMatchResultRequest report;
    // This is the smallest value a Timestamp permits, and being negative it takes a ten-byte
    // varint; the round trip must return it exactly.
    report.mutable_matchendtimestamp()->set_seconds(-62135596800LL);
    const auto read = Parse<orchestrator::ReportMatchResultRequest>(report.SerializeAsString());
    EXPECT_TRUE(read.has_matchendtimestamp());
    EXPECT_EQ(read.matchendtimestamp().seconds(), -62135596800LL);
}

TEST(ProtocolTextForm, IsTheProto3JsonMapping)
{
    commons::UserData data;
    data.set_nickname("Bo");
    data.set_ranked(true);
    // The mapping removes underscores but leaves a leading capital alone, hence "Ranked" here and
    // "callbackUrl" further down. Fields at their default, such as gold, are left out.
    EXPECT_EQ(Commons::MessageText::ToJson(data), R"({"nickname":"Bo","Ranked":true})");

    commons::DailyMission mission;
    mission.set_type(commons::Mission_Type_GameWin);
    // Only creating the timestamp makes it present, so it is printed as the epoch; without this
    // call the key would be missing from the text.
    mission.mutable_expiration();
    EXPECT_EQ(Commons::MessageText::ToJson(mission),
              R"({"expiration":"1970-01-01T00:00:00Z","type":"GameWin"})");

    EXPECT_EQ(Commons::MessageText::ToJson(orchestrator::Response()), "{}");

    frontend::AdRewardPayoutRequest payout;
    payout.set_callback_url("u");
    EXPECT_EQ(Commons::MessageText::ToJson(payout), R"({"callbackUrl":"u"})");

    // A restock period as the product record keeps it.
    google::protobuf::Duration restock;
    restock.set_seconds(3600);
    // A Duration maps to a JSON string, so the whole text is a quoted value and not an object.
    EXPECT_EQ(Commons::MessageText::ToJson(restock), R"("3600s")");
}

TEST(ProtocolTextForm, FallsBackToTheDebugFormForValuesJsonCannotHold)
{
    commons::RewardedAd ad;
    // The JSON form of a Timestamp covers only the years 1 to 9999, so these seconds make the
    // conversion fail and the other form is used.
    ad.mutable_expiration()->set_seconds(std::numeric_limits<int64_t>::max());
    const std::string text = Commons::MessageText::ToJson(ad);
    // Only the full type name is looked for, since the layout of protobuf's debug text is not
    // guaranteed to be stable.
    EXPECT_NE(text.find("commons.RewardedAd"), std::string::npos);
}

} // namespace
} // namespace Vantrel::Tests
