// libFuzzer entry of the runners' receive path (built with clang only).
#include "RunnerFuzzEntry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)Vantrel::Platform::Net::Fuzzing::FeedRunners(data, size);
    return 0;
}
