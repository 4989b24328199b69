#pragma once

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"

namespace Vantrel::Platform
{

class Behaviour;

// Starts a routine on a behaviour, running it at once up to its first yield. It stops when the behaviour is
// destroyed or its object becomes inactive in the hierarchy (disabling only the behaviour does not stop it),
// or when stopped explicitly. On an inactive object it does not start: an error is logged and the handle
// is empty.
RoutineHandle StartRoutine(Behaviour& behaviour, Routine routine);
// Starts a routine that belongs to no behaviour; it runs until it ends or is stopped.
RoutineHandle StartRoutine(Routine routine);
// Stops a routine; a finished or unknown one is ignored. A routine may stop itself: it ends at its next
// yield.
void StopRoutine(RoutineHandle handle);
// Stops every routine started on the behaviour.
void StopAllRoutines(const Behaviour& behaviour);
bool IsRoutineRunning(RoutineHandle handle);

} // namespace Vantrel::Platform
