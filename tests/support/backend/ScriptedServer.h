#pragma once

// The scripted server's serving code lives in tools/scriptedbackend, which the local services share; the
// tests keep naming it as Testing::ScriptedServer.
#include "tools/scriptedbackend/ScriptedServer.h"

namespace Vantrel::Testing
{
using ScriptedBackend::ScriptedServer;
} // namespace Vantrel::Testing
