#pragma once

#include "platform/engine/FieldEnumNames.h"

namespace Vantrel::Platform
{

// The clock a director's playback follows.
enum class DirectorUpdateMode
{
    // The engine's scaled frame time.
    GameTime = 1,
    // The engine's unscaled frame time.
    UnscaledGameTime = 2,
    // Only PlayableDirector::Advance moves it (a driven clock).
    Manual = 3,
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::DirectorUpdateMode,
                         {"GameTime", Vantrel::Platform::DirectorUpdateMode::GameTime},
                         {"UnscaledGameTime", Vantrel::Platform::DirectorUpdateMode::UnscaledGameTime},
                         {"Manual", Vantrel::Platform::DirectorUpdateMode::Manual});
