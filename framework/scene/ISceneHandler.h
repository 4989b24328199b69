#pragma once

#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/engine/Scene.h"

#include <cstdint>

namespace Vantrel::Core
{

// What the loading sequence asks of the handler of each scene.
class ISceneHandler
{
public:
    virtual ~ISceneHandler() = default;

    // Last set-up once the new scene is active.
    virtual Platform::Routine Init() = 0;
    // The scene may spawn its network objects; called at the very end of the sequence.
    virtual void NetworkSpawnReady() = 0;
    // The handler of the scene being left releases its assets.
    virtual void Release() = 0;
    // The number of load steps the progress text is scaled to.
    virtual std::int32_t TotalLoadCount() = 0;
    // Work before the counted load.
    virtual Platform::Routine PreLoad() = 0;
    // The counted load (atlases, sounds, screens, effects, level), driven one step per frame.
    virtual Platform::Task<void> Load() = 0;
    // Hands over to the freshly loaded scene, before it becomes the active scene.
    virtual Platform::Routine SwitchSceneWrapper(Platform::Scene scene) = 0;
};

} // namespace Vantrel::Core
