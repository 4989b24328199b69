// libFuzzer entry of the content catalog reader (built with clang only).
#include "CatalogFuzzEntry.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string problem = Vantrel::Platform::Content::Fuzzing::CheckCatalog(data, size);
    if (!problem.empty())
    {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
