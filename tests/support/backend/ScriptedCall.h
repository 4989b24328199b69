#pragma once

// The scripted server's serving code lives in tools/scriptedbackend, which the local services share; the
// tests keep naming it as Testing::ScriptedCall.
#include "tools/scriptedbackend/ScriptedCall.h"

namespace Vantrel::Testing
{
using ScriptedBackend::ScriptedCall;
} // namespace Vantrel::Testing
