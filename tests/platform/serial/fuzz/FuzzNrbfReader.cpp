// libFuzzer entry: the reader must either return a document or throw NrbfError, for any bytes; a document it
// returns must be writable again (or refused as inconsistent), and reading what was written must succeed.

#include "platform/serial/NrbfError.h"
#include "platform/serial/NrbfReader.h"
#include "platform/serial/NrbfWriter.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Vantrel::Platform::Serial;
    NrbfLimits limits;
    limits.MaxTotalElements = 100'000;
    limits.MaxObjects = 100'000;
    NrbfDocument doc;
    try
    {
        doc = NrbfReader(limits).Read(std::span(data, size));
    }
    catch (const NrbfError& e)
    {
        if (e.Offset() > size)
        {
            std::abort();
        }
        return 0;
    }
    std::vector<std::uint8_t> written;
    try
    {
        written = NrbfWriter::Write(doc);
    }
    catch (const std::invalid_argument&)
    {
        return 0;
    }
    // What the writer produced from a readable document must read again.
    (void)NrbfReader(limits).Read(written);
    return 0;
}
