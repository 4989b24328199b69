#pragma once

namespace Vantrel::Engine::UserLevelEditor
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

} // namespace Vantrel::Engine::UserLevelEditor
