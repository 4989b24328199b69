#pragma once

#include "platform/services/CloudObjectMetadata.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The level code's name for the platform type; include "platform/services/CloudObjectMetadata.h" in new code.
using Platform::Services::CloudObjectMetadata;

} // namespace Vantrel::Engine::UserLevelEditor
