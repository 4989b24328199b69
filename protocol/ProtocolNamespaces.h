#pragma once

// The generated protocol types live in the schema's packages: ::commons, ::frontend and ::orchestrator. This
// header makes them reachable under the program's own namespaces as well, so that
// Vantrel::Commons::UserState names ::commons::UserState and Vantrel::Frontend::Sync names ::frontend::Sync.
// Hand-written protocol helpers are declared in the Vantrel namespaces themselves.
//
// Generated headers declare enumerators and constants such as `None`, `Min`, `Max` and `Status`. A window
// system header that defines them as macros breaks those headers, so the two never meet in one translation
// unit.
#if defined(None) || defined(Status) || defined(Bool) || defined(Success)
#error                                                                                                       \
    "A window-system macro (None, Status, Bool or Success) is defined; keep protocol headers apart from it."
#endif

namespace commons
{
}
namespace frontend
{
}
namespace orchestrator
{
}

namespace Vantrel::Commons
{
using namespace ::commons;
}

namespace Vantrel::Frontend
{
using namespace ::frontend;
}

namespace Vantrel::Orchestrator
{
using namespace ::orchestrator;
}
