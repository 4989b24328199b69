#pragma once

#include "platform/toolkit/BusEvent.h"

namespace Vantrel::Engine
{

// The graphics quality level the post-processing follows, raised by the saved options when the quality
// option is applied.
struct GraphicVolumeManagerEvent : Platform::BusEvent<GraphicVolumeManagerEvent>
{
    int Level = 0;

    static void Trigger(int level)
    {
        GraphicVolumeManagerEvent& e = Instance();
        e.Level = level;
        Raise();
    }
};

} // namespace Vantrel::Engine
