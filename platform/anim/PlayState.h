#pragma once

namespace Vantrel::Platform
{

// Whether a director is playing.
enum class PlayState
{
    Paused = 0,
    Playing = 1,
};

} // namespace Vantrel::Platform
