#include "framework/tools/CommandLineUtils.h"

namespace Vantrel::Core
{

// The one place that is compiled once per flavour: the client's programs link the client's copy of this file,
// the dedicated server's the headless one. Every other file is compiled once and asks at run time.
bool CommandLineUtils::IsHeadlessMode()
{
    return VANTREL_HEADLESS != 0;
}

} // namespace Vantrel::Core
