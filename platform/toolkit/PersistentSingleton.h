#pragma once

#include "platform/toolkit/KeepFirstInstance.h"
#include "platform/toolkit/SingleInstance.h"

namespace Vantrel::Platform
{

// Base of a process-wide component that keeps its first instance:
//   class SoundManager : public PersistentSingleton<SoundManager> { ... };
// When an instance wakes and none is recorded, it becomes the instance and its object is kept across scene
// loads; a later duplicate destroys its own object. Instance() finds the component among the loaded objects
// or, when there is none, creates an object named "<TypeName>_AutoCreated" with the component. The
// derived class may override Awake freely; the single-instance work runs before it.
template <class T> class PersistentSingleton : public SingleInstance<T, KeepFirstInstance>
{
protected:
    PersistentSingleton() = default;
};

} // namespace Vantrel::Platform
