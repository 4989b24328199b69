#pragma once

#include "platform/services/CloudStorageErrorCode.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The level code's name for the platform type; include "platform/services/CloudStorageErrorCode.h" in new
// code.
using Platform::Services::CloudStorageErrorCode;

} // namespace Vantrel::Engine::UserLevelEditor
