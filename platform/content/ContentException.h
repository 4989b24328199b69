#pragma once

#include <stdexcept>
#include <string>

namespace Vantrel::Platform::Content
{

// The failure of a content operation: a catalog that cannot be read, a key that names nothing, a download
// or a load that failed. The message says what and where.
class ContentException : public std::runtime_error
{
public:
    explicit ContentException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Vantrel::Platform::Content
