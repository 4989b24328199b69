#pragma once

#include <cstdint>

namespace Vantrel::Platform::Serial
{

// Identifies an object (or a library) of a stream. Never 0; values written in place carry negative ids.
using ObjectId = std::int32_t;

} // namespace Vantrel::Platform::Serial
