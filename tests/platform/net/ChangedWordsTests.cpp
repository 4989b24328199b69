/*
 * Checks how a snapshot carries an object's changed words against a baseline: as a bit mask or as
 * a list of places, whichever is shorter, with a difference for each changed word. One table of
 * cases fixes the size and form of the encoded bytes and decodes them again. A second hands the
 * decoder damaged bytes and expects a stated reason for the refusal. The last tests encode chains
 * of frames in which each frame becomes the baseline of the next. Both sides must use the same
 * baseline, because only differences travel.
 */
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/ChangedWords.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// A snapshot of one object (id 1) against a baseline holding it: two zero counts around the object count and
// its one-byte header come before the object's changes.
constexpr std::size_t kBodyAt = 3;

// Word i holds i * 3, so no two words are alike and a difference rebuilt at the wrong place shows
// up in SameWords.
StateFrame OneObject(std::size_t wordCount)
{
    StateFrame frame;
    auto words = frame.AppendZeroed(NetworkId{1}, wordCount);
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        words[i] = static_cast<std::uint32_t>(i * 3);
    }
    return frame;
}

// Entries are paired by position, so the same objects in another order count as different. Ticks
// are not compared.
bool SameWords(const StateFrame& a, const StateFrame& b)
{
    if (a.Entries().size() != b.Entries().size())
    {
        return false;
    }
    for (std::size_t i = 0; i < a.Entries().size(); ++i)
    {
        const auto wa = a.WordsOf(a.Entries()[i]);
        const auto wb = b.WordsOf(b.Entries()[i]);
        // With both end iterators given, std::equal is also false for ranges of different length,
        // so word counts need no check of their own.
        if (a.Entries()[i].Id != b.Entries()[i].Id || !std::equal(wa.begin(), wa.end(), wb.begin(), wb.end()))
        {
            return false;
        }
    }
    return true;
}

enum class Form
{
    MaskAlone, // an object of at most sixteen words
    Mask,      // a zero, then the mask
    List,      // the count of changed words, then their places
};

// Sizes in the table are written as sums: the count, the places and the differences for a list;
// the leading zero if there is one, the mask and the differences for a mask.
struct FormCase
{
    const char* name;
    std::size_t words;
    std::vector<std::size_t> changed;
    Form form;
    std::size_t bodyBytes; // the object's changes with their differences
    // Added to each changed word in unsigned arithmetic, so a negative step is given as its
    // wrapped value.
    std::uint32_t difference = 1;
};

// Run(0, 40, 5) gives 0, 5 and so on up to 195, which still lies inside an object of 199 words.
std::vector<std::size_t> Run(std::size_t from, std::size_t count, std::size_t step = 1)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < count; ++i)
    {
        indices.push_back(from + i * step);
    }
    return indices;
}

// The added index must not be in the list already: its word would be changed once but counted
// twice in changed.size().
std::vector<std::size_t> With(std::vector<std::size_t> indices, std::size_t last)
{
    indices.push_back(last);
    return indices;
}

class ChangedWordsForm : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(ChangedWordsForm, TakesTheShorterFormAndRebuildsTheWords)
{
    const FormCase& c = GetParam();
    const StateFrame base = OneObject(c.words);
    StateFrame next = OneObject(c.words);
    auto words = next.MutableWordsOf(next.Entries()[0]);
    for (std::size_t i : c.changed)
    {
        words[i] += c.difference;
    }
    ByteWriter writer;
    SnapshotCodec::Encode(next, &base, writer);
    const auto& bytes = writer.Bytes();
    // This has to stop the test on failure, since the checks below read the byte at kBodyAt.
    ASSERT_EQ(bytes.size(), kBodyAt + c.bodyBytes);
    switch (c.form)
    {
    // A lone mask has no leading byte that tells it apart, so only the case's own width is checked
    // here; the exact size above covers the encoding.
    case Form::MaskAlone:
        EXPECT_LE(c.words, ChangedWords::kMaskOnlyWords);
        break;
    case Form::Mask:
        EXPECT_EQ(bytes[kBodyAt], 0u) << "the zero before a mask";
        break;
    case Form::List:
        EXPECT_EQ(bytes[kBodyAt], c.changed.size()) << "the count before a list";
        break;
    }
    // The header really took one byte here, so the estimate is one byte above what the object
    // cost.
    EXPECT_EQ(
        SnapshotCodec::EstimateObjectBytes(next.WordsOf(next.Entries()[0]), base.WordsOf(base.Entries()[0])),
        c.bodyBytes + 2)
        << "the estimate counts the header as two bytes";

    StateFrame rebuilt;
    ByteReader reader(bytes);
    std::string_view refusal;
    ASSERT_TRUE(SnapshotCodec::Decode(reader, &base, rebuilt, Tick(), &refusal)) << refusal;
    EXPECT_TRUE(SameWords(rebuilt, next));
}

// A listed place is sent as the number of words skipped since the one before, seven bits to a
// byte. For 17 words the zero and mask take 1 + 3 bytes, so two places (1 + 2) win and three (1 +
// 3) only tie. In TwoByteDistanceTie the last distance is 199 - 22 - 1 = 176, two bytes, so the
// list's 1 + 23 + 2 equals the mask's 1 + 25; ending at 100 makes it 77, one byte, and the list
// wins. As a plain unsigned word -300 would need five bytes, so two show that small negative
// differences stay short.
INSTANTIATE_TEST_SUITE_P(
    Snapshot, ChangedWordsForm,
    ::testing::Values(
        // Masks of one or two bytes are never beaten by a list and go alone. Differences of one take a byte.
        FormCase{"EightWordsOneChanged", 8, {0}, Form::MaskAlone, 1 + 1},
        FormCase{"SixteenWordsOneChanged", 16, {15}, Form::MaskAlone, 2 + 1},
        // From seventeen words: the list when strictly shorter than the zero and the mask.
        FormCase{"SeventeenWordsTwoChanged", 17, {0, 1}, Form::List, 1 + 2 + 2},
        FormCase{"SeventeenWordsThreeChangedTie", 17, {0, 1, 2}, Form::Mask, 1 + 3 + 3},
        // The runner: 199 words, three of them changed, the last 137 words after the one before.
        FormCase{"RunnerThreeChanged", 199, {5, 60, 198}, Form::List, 1 + (1 + 1 + 2) + 3},
        FormCase{"RunnerFortyChanged", 199, Run(0, 40, 5), Form::Mask, 1 + 25 + 40},
        // A place past 127 words from the one before takes two bytes and tips a tie to the mask.
        FormCase{"TwoByteDistanceTie", 200, With(Run(0, 23), 199), Form::Mask, 1 + 25 + 24},
        FormCase{"OneByteDistancesOneShorter", 200, With(Run(0, 23), 100), Form::List, 1 + 24 + 24},
        FormCase{"FarWordOfALargeObject", 1024, {1000}, Form::List, 1 + 2 + 1},
        FormCase{
            "NegativeTwoByteDifference", 64, {10}, Form::List, 1 + 1 + 2, static_cast<std::uint32_t>(-300)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refusals
// ---------------------------------------------------------------------------------------------------------

struct RefusalCase
{
    const char* name;
    std::size_t words;
    std::vector<std::uint8_t> changes; // what follows the object's header
    // Only a part of the refusal text, so the message may say more around it.
    const char* why;
};

class ChangedWordsRefusal : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(ChangedWordsRefusal, RefusesWithItsReason)
{
    const RefusalCase& c = GetParam();
    const StateFrame base = OneObject(c.words);
    // A zero count, one object, then its header: id 1 above two low bits that give the kind of
    // entry.
    std::vector<std::uint8_t> bytes{0, 1, 1u << 2};
    bytes.insert(bytes.end(), c.changes.begin(), c.changes.end());
    ByteReader reader(bytes);
    StateFrame out;
    std::string_view refusal;
    EXPECT_FALSE(SnapshotCodec::Decode(reader, &base, out, Tick(), &refusal));
    // A refusal must also leave the reader failed, so a caller that looks only at the reader
    // notices it.
    EXPECT_FALSE(reader.Ok());
    EXPECT_NE(refusal.find(c.why), std::string_view::npos) << refusal;
}

// List entries alternate place and difference. In SecondListedPastTheWords the first place is 20
// and the next skips 3 words, so it lands on 20 + 1 + 3 = 24, one past the last index 23. The
// five-byte distance is the largest 32-bit value, which must not wrap back into range.
// MoreListedThanWords has bytes enough for 25 entries, so the count itself has to be the reason. A
// mask for 20 words has three bytes, and 0x10 in the third is bit 20, the first one outside.
INSTANTIATE_TEST_SUITE_P(
    Snapshot, ChangedWordsRefusal,
    ::testing::Values(
        RefusalCase{"ListedPastTheWords", 24, {1, 24, 2}, "a listed word past the object's words"},
        RefusalCase{
            "SecondListedPastTheWords", 24, {2, 20, 2, 3, 2}, "a listed word past the object's words"},
        RefusalCase{"DistanceBeyondThirtyTwoBits",
                    24,
                    {1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 2},
                    "a listed word past the object's words"},
        RefusalCase{"MoreListedThanWords", 24, std::vector<std::uint8_t>(60, 25),
                    "more changed words listed than the object has"},
        RefusalCase{"ListLongerThanItsBytes", 24, {3, 0, 2}, "cut short"},
        RefusalCase{"ListCutInADistance", 24, {2, 0, 2, 0x80, 0x80}, "cut short"},
        RefusalCase{"ListedWordWithoutDifference", 24, {1, 4, 0}, "a changed word with no difference"},
        RefusalCase{"MaskWithoutAChange", 24, {0, 0, 0, 0}, "a change mask with no word changed"},
        RefusalCase{"MaskCutShort", 24, {0, 1}, "change mask is cut short"},
        RefusalCase{
            "MaskBitPastTheWords", 20, {0, 0, 0, 0x10, 2}, "a change mask bit past the object's words"},
        RefusalCase{"LoneMaskBitPastTheWords", 5, {0x20, 2}, "a change mask bit past the object's words"},
        RefusalCase{"MaskedWordWithoutDifference", 5, {0x01, 0}, "a changed word with no difference"},
        RefusalCase{"NoChangesAtAll", 24, {}, "cut short"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- whole snapshots of wide objects
// ---------------------------------------------------------------------------------------------------------

// Frames of runner-wide objects, each changing a few words or many, so that both forms occur together.
StateFrame WideFrame(std::mt19937& random)
{
    StateFrame frame;
    for (std::uint32_t id = 1; id <= 12; ++id)
    {
        // Ids 3, 6, 9 and 12 get 17 words, the smallest width at which a list can be chosen.
        auto words = frame.AppendZeroed(NetworkId{id}, id % 3 == 0 ? 17 : 199);
        for (auto& w : words)
        {
            w = random();
        }
    }
    return frame;
}

StateFrame Changed(const StateFrame& base, std::mt19937& random)
{
    StateFrame next;
    for (const auto& entry : base.Entries())
    {
        auto words = next.AppendZeroed(entry.Id, entry.Count);
        const auto old = base.WordsOf(entry);
        std::copy(old.begin(), old.end(), words.begin());
        // Half the objects on average get at most three changes, the others up to one less than
        // their word count. With none, the object equals its baseline.
        const std::size_t changes = random() % 2 == 0 ? random() % 4 : random() % words.size();
        for (std::size_t k = 0; k < changes; ++k)
        {
            // Adds between -500 and 499, wrapping as unsigned. An index can come up twice and a
            // step can be 0, so fewer words may differ than were drawn.
            words[random() % words.size()] += static_cast<std::uint32_t>(random() % 1000) - 500u;
        }
    }
    return next;
}

TEST(ChangedWordsSnapshot, WideObjectsRoundTripAndEveryCutOrExtraByteIsRefused)
{
    std::mt19937 random(26);
    StateFrame base = WideFrame(random);
    for (int round = 0; round < 30; ++round)
    {
        const StateFrame next = Changed(base, random);
        ByteWriter delta;
        SnapshotCodec::Encode(next, &base, delta);
        StateFrame rebuilt;
        ByteReader reader(delta.Bytes());
        ASSERT_TRUE(SnapshotCodec::Decode(reader, &base, rebuilt)) << "round " << round;
        ASSERT_TRUE(SameWords(rebuilt, next)) << "round " << round;
        // Trying every cut decodes the message once for each of its bytes, so only rounds 0, 10
        // and 20 do it.
        if (round % 10 == 0)
        {
            const auto& bytes = delta.Bytes();
            // Runs from an empty message to one that lacks just its last byte.
            for (std::size_t cut = 0; cut < bytes.size(); ++cut)
            {
                ByteReader shorter(std::span<const std::uint8_t>(bytes.data(), cut));
                StateFrame out;
                EXPECT_FALSE(SnapshotCodec::Decode(shorter, &base, out)) << "cut at " << cut;
            }
            auto longer = bytes;
            longer.push_back(0);
            ByteReader extended(longer);
            StateFrame out;
            std::string_view refusal;
            EXPECT_FALSE(SnapshotCodec::Decode(extended, &base, out, Tick(), &refusal));
            EXPECT_EQ(refusal, "bytes left after the last object");
        }
        // The next delta is made against this state, so changes pile up over the rounds.
        base = next;
    }
}

TEST(ChangedWordsSnapshot, ARunnerMovingEachTickCostsAFewBytesNotItsMask)
{
    // Three of the runner's words change a tick, by small amounts: the list of them is 4 bytes where the
    // mask was 25.
    StateFrame base = OneObject(199);
    std::size_t total = 0;
    for (int tick = 0; tick < 60; ++tick)
    {
        StateFrame next = OneObject(199);
        auto words = next.MutableWordsOf(next.Entries()[0]);
        // The words from OneObject serve only for the shape; the previous tick's state replaces
        // them all.
        std::copy_n(base.WordsOf(base.Entries()[0]).begin(), 199, words.begin());
        for (std::size_t i : {0u, 1u, 7u})
        {
            // The step runs from 1 to 5 and is never 0, so all three words change every tick and
            // the total below is exact.
            words[i] += static_cast<std::uint32_t>(tick % 5 + 1);
        }
        ByteWriter delta;
        SnapshotCodec::Encode(next, &base, delta);
        total += delta.Size();
        base = next;
    }
    // Words 0, 1 and 7 are sent as distances 0, 0 and 5, a byte each after the count: 1 + 3 = 4,
    // then three differences of one byte.
    EXPECT_EQ(total, 60u * (kBodyAt + 4 + 3));
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
