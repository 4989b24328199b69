#pragma once

#include "platform/serial/NrbfDocument.h"
#include "platform/serial/NrbfLimits.h"

#include <cstdint>
#include <span>

namespace Vantrel::Platform::Serial
{

// Reads one binary serialisation stream (header, records, end record and nothing after it) into a document.
// The bytes are untrusted: every length, count, id and reference is checked against the stream and the
// limits, and any fault throws NrbfError naming its offset. Every decoded value, object and class layout is
// counted against the limits' value budget, which grows with the stream's length, before its memory is
// taken, so a document costs at most a small multiple of its stream (about 20 times at worst). References are
// checked to exist but never followed. Class records without member types (ClassWithMembers,
// SystemClassWithMembers) and remoting records (MethodCall, MethodReturn) are refused: their values cannot be
// read without the classes themselves.
class NrbfReader
{
public:
    explicit NrbfReader(NrbfLimits limits = {}) : _limits(limits) {}

    NrbfDocument Read(std::span<const std::uint8_t> bytes) const;

private:
    NrbfLimits _limits;
};

} // namespace Vantrel::Platform::Serial
