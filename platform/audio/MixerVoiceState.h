#pragma once

namespace Vantrel::Platform
{

// What the mixer reports of one voice.
struct MixerVoiceState
{
    // The voice id is known.
    bool exists = false;
    // Started and not yet at its end (a paused or delayed voice is still running).
    bool running = false;
    bool paused = false;
    // Seconds of the clip played since the start (wrapping for a looping clip).
    double position = 0.0;
    // Seconds still to wait before the clip starts.
    double delay = 0.0;
};

} // namespace Vantrel::Platform
