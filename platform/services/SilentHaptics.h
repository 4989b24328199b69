#pragma once

#include "platform/services/IHaptics.h"

namespace Vantrel::Platform::Services
{

// Haptics of a machine without a vibration motor (the desktop and the dedicated server): every call is
// accepted and nothing happens.
class SilentHaptics final : public IHaptics
{
public:
    void PlayEmphasis(float amplitude, float frequency) override;
    void PlayConstant(float amplitude, float frequency, float duration) override;
    void SetLooping(bool loop) override;
};

} // namespace Vantrel::Platform::Services
