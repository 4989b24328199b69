#pragma once

// The scripted server's serving code lives in tools/scriptedbackend, which the local services share; the
// tests keep naming it as Testing::CallScript.
#include "tools/scriptedbackend/CallScript.h"

namespace Vantrel::Testing
{
using ScriptedBackend::CallScript;
} // namespace Vantrel::Testing
