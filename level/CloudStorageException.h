#pragma once

#include "platform/services/CloudStorageException.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The level code's name for the platform type; include "platform/services/CloudStorageException.h" in new
// code.
using Platform::Services::CloudStorageErrorCode;
using Platform::Services::CloudStorageException;

} // namespace Vantrel::Engine::UserLevelEditor
