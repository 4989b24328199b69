/*
 * Carries a storage failure as a readable message plus a code, so that callers can branch on the
 * kind of failure, a missing object above all, without parsing text.
 */
#pragma once

#include "platform/services/CloudStorageErrorCode.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Platform::Services
{

// The failure of a cloud storage call.
class CloudStorageException : public std::runtime_error
{
public:
    CloudStorageException(CloudStorageErrorCode code, const std::string& message)
        : std::runtime_error(message), _code(code)
    {
    }

    CloudStorageErrorCode Code() const { return _code; }
    bool IsObjectNotFound() const { return _code == CloudStorageErrorCode::ObjectNotFound; }

private:
    CloudStorageErrorCode _code;
};

} // namespace Vantrel::Platform::Services
