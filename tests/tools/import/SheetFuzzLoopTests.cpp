// The sheet readers's fuzz entry point in a deterministic loop: the committed seeds and mutations of them,
// for compilers without libFuzzer (the clang build runs the same entry under libFuzzer).

#include "fuzz/SheetFuzzEntry.h"

#include "tests/support/fuzz/ByteMutator.h"
#include "tests/support/fuzz/FuzzCorpus.h"

#include <gtest/gtest.h>

namespace
{

using Vantrel::Testing::Fuzz::ByteMutator;
using Vantrel::Testing::Fuzz::FuzzCorpus;
using Vantrel::Tools::Import::Fuzzing::CheckSheet;

TEST(SheetFuzzLoop, SeedsAndTheirMutationsAreReadOrRefusedCleanly)
{
    const auto seeds = FuzzCorpus::Load("tests/tools/import/fuzz/corpus", __FILE__);
    ASSERT_GE(seeds.size(), 3u);
    ByteMutator mutator(20261227);
    int problems = 0;
    for (int i = 0; i < 20'000 && problems < 5; ++i)
    {
        const auto& seed = seeds[mutator.Pick(seeds.size())];
        std::vector<std::uint8_t> input = i < static_cast<int>(seeds.size())
                                              ? seeds[static_cast<std::size_t>(i)]
                                              : mutator.Mutate(seed, seeds[mutator.Pick(seeds.size())]);
        const std::string problem = CheckSheet(input.data(), input.size());
        if (!problem.empty())
        {
            ++problems;
            ADD_FAILURE() << problem << "\ninput: " << std::string(input.begin(), input.end());
        }
    }
}

} // namespace
