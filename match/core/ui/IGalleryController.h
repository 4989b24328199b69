#pragma once

#include "platform/async/Task.h"

namespace Vantrel::UI
{

// The lobby scene's 3D runner display. It registers itself as the scene's one instance.
class IGalleryController
{
public:
    virtual ~IGalleryController() = default;

    // Sets the display up with the runner models.
    virtual Platform::Task<void> Init() = 0;
    // Aligns the gallery camera's angle with the runner camera's rotation.
    virtual void InitCamera() = 0;
    // Shows the hero in the skin.
    virtual void SetHero(int heroId, int skinId) = 0;
    // Puts the display's rotation and zoom back to their start.
    virtual void ResetGalleryControlData() = 0;

    static IGalleryController* Instance() { return Slot(); }
    static void SetInstance(IGalleryController* instance) { Slot() = instance; }

private:
    static IGalleryController*& Slot()
    {
        static IGalleryController* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
