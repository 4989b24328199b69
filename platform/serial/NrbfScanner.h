#pragma once

#include "platform/serial/NrbfIndex.h"
#include "platform/serial/NrbfLimits.h"

#include <cstdint>
#include <span>

namespace Vantrel::Platform::Serial
{

// Checks one binary serialisation stream exactly as NrbfReader does (the same checks in the same order, the
// same limits and value budget, the same NrbfError messages and offsets), but instead of a document it keeps
// only where each object lies and the class layouts, so that a reader bound to known classes can take the
// values straight from the bytes. The index refers to the bytes, which must outlive it.
class NrbfScanner
{
public:
    explicit NrbfScanner(NrbfLimits limits = {}) : _limits(limits) {}

    NrbfIndex Scan(std::span<const std::uint8_t> bytes) const;

private:
    NrbfLimits _limits;
};

} // namespace Vantrel::Platform::Serial
