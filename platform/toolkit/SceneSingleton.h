#pragma once

#include "platform/toolkit/LastWokenInScene.h"
#include "platform/toolkit/SingleInstance.h"

namespace Vantrel::Platform
{

// Base of a component that exists once per scene:
//   class CameraManager : public SceneSingleton<CameraManager> { ... };
// The instance that woke last is the instance; it is destroyed with its scene (HasInstance is false after).
// Instance() finds the component among the loaded objects or creates "<TypeName>_AutoCreated" in the active
// scene.
template <class T> class SceneSingleton : public SingleInstance<T, LastWokenInScene>
{
protected:
    SceneSingleton() = default;
};

} // namespace Vantrel::Platform
