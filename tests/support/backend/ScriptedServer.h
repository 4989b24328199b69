#pragma once

// The scripted server's serving code lives in tools/scriptedbackend, which the local services share; the
// tests keep naming it as Testing::ScriptedServer.
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/RecordedCall.h"
#include "tests/support/backend/ScriptedCall.h"
#include "tools/scriptedbackend/ScriptedServer.h"

namespace Vantrel::Testing
{
using ScriptedBackend::ScriptedServer;
using ScriptedBackend::ServerOptions;
} // namespace Vantrel::Testing
