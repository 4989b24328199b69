/*
 * Turns each haptics request into one entry at the end of a shared list, with zero or false in the
 * fields that request has no value for.
 */
#include "platform/services/RecordingHaptics.h"

namespace Vantrel::Platform::Services
{

void RecordingHaptics::PlayEmphasis(float amplitude, float frequency)
{
    _calls.push_back({Kind::Emphasis, amplitude, frequency, 0.0f, false});
}

void RecordingHaptics::PlayConstant(float amplitude, float frequency, float duration)
{
    _calls.push_back({Kind::Constant, amplitude, frequency, duration, false});
}

void RecordingHaptics::SetLooping(bool loop)
{
    _calls.push_back({Kind::Looping, 0.0f, 0.0f, 0.0f, loop});
}

} // namespace Vantrel::Platform::Services
