/*
 * Replays recorded message sequences into a pair of runners through FeedRunners, first as they are
 * and then damaged. Records splits an input at its framing, and MutateOneMessage rebuilds it with
 * one message changed, so that damage gets past the framing and into the message handling.
 */
#include "fuzz/ByteMutation.h"
#include "fuzz/RunnerFuzzEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// The records of an input, so that a mutation can keep the framing and damage one message.
std::vector<std::vector<std::uint8_t>> Records(const std::vector<std::uint8_t>& input)
{
    std::vector<std::vector<std::uint8_t>> records;
    // A record needs its full three-byte header; one or two bytes left at the end are dropped.
    for (std::size_t at = 0; at + 3 <= input.size();)
    {
        // The length is stored low byte first: 0x2C and 0x01 give 44 + 256 = 300.
        const std::size_t length = input[at + 1] | (input[at + 2] << 8);
        // The end is clamped to the input, so a length reaching past it yields a shorter last
        // record.
        records.emplace_back(input.begin() + static_cast<std::ptrdiff_t>(at),
                             input.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(input.size(), at + 3 + length)));
        at += 3 + length;
    }
    return records;
}

std::vector<std::uint8_t> MutateOneMessage(const std::vector<std::uint8_t>& input, std::mt19937& random)
{
    auto records = Records(input);
    std::vector<std::uint8_t> output;
    // Needs at least one record, since a remainder by zero is undefined; the seeds used here must
    // therefore not be empty.
    const std::size_t victim = random() % records.size();
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        // Only the bytes after the header are mutated. The two flag bits are read back from the
        // first byte and passed on unchanged.
        const std::vector<std::uint8_t> message(records[i].begin() + 3, records[i].end());
        Fuzzing::AppendRecord(output, (records[i][0] & 2) != 0, (records[i][0] & 1) != 0,
                              i == victim ? Fuzzing::Mutate(message, random) : message);
    }
    return output;
}

TEST(RunnerFuzzLoop, SoundSequencesReachBothRunners)
{
    const auto seeds = Fuzzing::RunnerSeeds();
    ASSERT_EQ(seeds.size(), 3u);
    const auto toServer = Fuzzing::FeedRunners(seeds[0].data(), seeds[0].size());
    EXPECT_EQ(toServer.messages, 3);
    EXPECT_FALSE(toServer.senderDropped) << "sound calls and inputs keep the sender";
    EXPECT_TRUE(toServer.clientRunning);
    const auto toClient = Fuzzing::FeedRunners(seeds[1].data(), seeds[1].size());
    EXPECT_EQ(toClient.messages, 8);
    EXPECT_FALSE(toClient.clientRunning) << "the last message is the server's shutdown notice";
}

// Compares the stored files byte for byte with what RunnerSeeds builds now, so a change to the
// seeds cannot leave the corpus behind unnoticed.
TEST(RunnerFuzzLoop, TheCommittedCorpusHoldsTheSeeds)
{
    const std::filesystem::path corpus = std::filesystem::path(VANTREL_NET_RUNNER_CORPUS);
    const auto seeds = Fuzzing::RunnerSeeds();
    for (std::size_t i = 0; i < seeds.size(); ++i)
    {
        std::ifstream file(corpus / ("seed-" + std::to_string(i) + ".bin"), std::ios::binary);
        ASSERT_TRUE(file) << "seed " << i;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(bytes, seeds[i]) << "seed " << i << " is stale: rewrite the corpus from RunnerSeeds()";
    }
}

TEST(RunnerFuzzLoop, MutatedSequencesNeverBreakTheRunners)
{
    const auto seeds = Fuzzing::RunnerSeeds();
    // A fixed seed makes each run draw the same mutations, so a failure can be repeated.
    std::mt19937 random(20261227);
    int dropped = 0;
    int kept = 0;
    constexpr int kRuns = 10000;
    for (int run = 0; run < kRuns; ++run)
    {
        const auto& seed = seeds[random() % seeds.size()];
        // Every fourth run, 2500 in all, mutates the raw input including its framing; the other
        // 7500 damage a single message.
        const auto input = run % 4 == 0 ? Fuzzing::Mutate(seed, random) : MutateOneMessage(seed, random);
        const auto outcome = Fuzzing::FeedRunners(input.data(), input.size());
        (outcome.senderDropped ? dropped : kept) += 1;
    }
    // Both happen: the mutations reach past the first checks, and damage is noticed.
    EXPECT_GT(dropped, kRuns / 20);
    // More than 2500 runs must keep the sender and more than 500 must drop it, so neither outcome
    // can crowd out the other.
    EXPECT_GT(kept, kRuns / 4);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
