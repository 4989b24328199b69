#pragma once

#include "platform/engine/FieldEnumNames.h"

namespace Vantrel::Platform
{

// What a director does when its playback reaches the end of the timeline.
enum class DirectorWrapMode
{
    // Stays on the last moment, still playing, until stopped.
    Hold = 0,
    // Stops (the stopped event fires) and goes back to its initial time.
    None = 2,
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::DirectorWrapMode,
                         {"Hold", Vantrel::Platform::DirectorWrapMode::Hold},
                         {"None", Vantrel::Platform::DirectorWrapMode::None});
