// libFuzzer entry of the data asset readers (built with clang only).
#include "DataAssetFuzzEntry.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string problem = Vantrel::Engine::Data::Fuzzing::CheckDataAsset(data, size);
    if (!problem.empty())
    {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
