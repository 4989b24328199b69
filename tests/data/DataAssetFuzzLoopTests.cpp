// The data asset readers' fuzz entry point in a deterministic loop: the committed seeds and mutations of
// them, for compilers without libFuzzer (the clang build runs the same entry under libFuzzer).

#include "fuzz/DataAssetFuzzEntry.h"

#include "tests/support/fuzz/ByteMutator.h"
#include "tests/support/fuzz/FuzzCorpus.h"

#include <gtest/gtest.h>

namespace
{

using Vantrel::Engine::Data::Fuzzing::CheckDataAsset;
using Vantrel::Testing::Fuzz::ByteMutator;
using Vantrel::Testing::Fuzz::FuzzCorpus;

TEST(DataAssetFuzzLoop, SeedsAndTheirMutationsAreReadOrRefusedCleanly)
{
    const auto seeds = FuzzCorpus::Load("tests/data/fuzz/corpus", __FILE__);
    ASSERT_GE(seeds.size(), 3u);
    ByteMutator mutator(1227);
    int problems = 0;
    for (int i = 0; i < 20'000 && problems < 5; ++i)
    {
        const std::vector<std::uint8_t> input =
            i < static_cast<int>(seeds.size())
                ? seeds[static_cast<std::size_t>(i)]
                : mutator.Mutate(seeds[mutator.Pick(seeds.size())], seeds[mutator.Pick(seeds.size())]);
        const std::string problem = CheckDataAsset(input.data(), input.size());
        if (!problem.empty())
        {
            ++problems;
            ADD_FAILURE() << problem
                          << "\ninput: " << std::string(input.begin(), input.end()).substr(0, 2000);
        }
    }
}

} // namespace
