/*
 * Accepts haptics calls with empty bodies, so callers need no separate path without a motor.
 */
#include "platform/services/SilentHaptics.h"

namespace Vantrel::Platform::Services
{

void SilentHaptics::PlayEmphasis(float, float) {}

void SilentHaptics::PlayConstant(float, float, float) {}

void SilentHaptics::SetLooping(bool) {}

} // namespace Vantrel::Platform::Services
