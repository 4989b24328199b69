#pragma once

namespace Vantrel::Platform::Services
{

// What went wrong with a cloud storage call; callers tell the object-not-found error apart from all others.
enum class CloudStorageErrorCode
{
    ObjectNotFound,
    ObjectTooLarge,
    Unreachable,
    InvalidUrl,
    Failed,
};

} // namespace Vantrel::Platform::Services
