/*
 * Puts the offset into the message and also keeps it as a number.
 */
#include "platform/serial/NrbfError.h"

namespace Vantrel::Platform::Serial
{

NrbfError::NrbfError(const std::string& what, std::size_t offset)
    : std::runtime_error(what + " at offset " + std::to_string(offset)), _offset(offset)
{
}

} // namespace Vantrel::Platform::Serial
