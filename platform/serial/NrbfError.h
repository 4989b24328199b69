#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Vantrel::Platform::Serial
{

// A stream that cannot be read: its message names the byte offset at which the fault was found.
class NrbfError : public std::runtime_error
{
public:
    NrbfError(const std::string& what, std::size_t offset);

    std::size_t Offset() const { return _offset; }

private:
    std::size_t _offset;
};

} // namespace Vantrel::Platform::Serial
