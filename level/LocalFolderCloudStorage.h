#pragma once

#include "level/ICloudStorage.h"
#include "platform/services/LocalFolderCloudStorage.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The level code's name for the platform type; include "platform/services/LocalFolderCloudStorage.h" in new
// code.
using Platform::Services::LocalFolderCloudStorage;

} // namespace Vantrel::Engine::UserLevelEditor
