#pragma once

// The scripted server's serving code lives in tools/scriptedbackend, which the local services share; the
// tests keep naming it as Testing::RecordedCall.
#include "tools/scriptedbackend/RecordedCall.h"

namespace Vantrel::Testing
{
using ScriptedBackend::RecordedCall;
} // namespace Vantrel::Testing
