#pragma once

#include "platform/services/ICloudStorage.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The level code's name for the platform type; include "platform/services/ICloudStorage.h" in new code.
using Platform::Services::CloudObjectMetadata;
using Platform::Services::ICloudStorage;

} // namespace Vantrel::Engine::UserLevelEditor
