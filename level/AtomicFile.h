#pragma once

#include "platform/engine/AtomicFile.h"

namespace Vantrel::Engine::UserLevelEditor
{

// The level code's name for the platform type; include "platform/engine/AtomicFile.h" in new code.
using Platform::AtomicFile;

} // namespace Vantrel::Engine::UserLevelEditor
