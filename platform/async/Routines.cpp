#include "platform/async/Routines.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/engine/Behaviour.h"

namespace Vantrel::Platform
{

RoutineHandle StartRoutine(Behaviour& behaviour, Routine routine)
{
    return AsyncScheduler::Current().StartRoutine(std::move(routine), Ref<Behaviour>(behaviour));
}

RoutineHandle StartRoutine(Routine routine)
{
    return AsyncScheduler::Current().StartRoutine(std::move(routine), std::nullopt);
}

void StopRoutine(RoutineHandle handle)
{
    if (!handle.IsValid())
        return;
    if (AsyncScheduler* scheduler = AsyncScheduler::TryCurrent())
        scheduler->StopRoutine(handle);
}

void StopAllRoutines(const Behaviour& behaviour)
{
    if (AsyncScheduler* scheduler = AsyncScheduler::TryCurrent())
        scheduler->StopAllRoutines(behaviour);
}

bool IsRoutineRunning(RoutineHandle handle)
{
    AsyncScheduler* scheduler = AsyncScheduler::TryCurrent();
    return handle.IsValid() && scheduler != nullptr && scheduler->IsRoutineRunning(handle);
}

} // namespace Vantrel::Platform
