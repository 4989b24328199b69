// libFuzzer entry of the sheet readers (CSV and .xlsx) (built with clang only).
#include "SheetFuzzEntry.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string problem = Vantrel::Tools::Import::Fuzzing::CheckSheet(data, size);
    if (!problem.empty())
    {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
