// libFuzzer entry of the packet decoders (built with clang only).
#include "PacketFuzzEntry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)Vantrel::Platform::Net::Fuzzing::DecodePacket(data, size);
    return 0;
}
