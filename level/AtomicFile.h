#pragma once

#include "platform/services/AtomicFile.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The level code's name for the platform type; include "platform/services/AtomicFile.h" in new code.
using Platform::Services::AtomicFile;

} // namespace Vantrel::Engine::UserLevelEditor
