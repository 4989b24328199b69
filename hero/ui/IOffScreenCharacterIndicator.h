#pragma once

#include <cstdint>

namespace Vantrel::Engine
{

// The marker at the screen's edge that points at another player's runner while it is off screen. The runner
// finds it on its off-screen marker object.
class IOffScreenCharacterIndicator
{
public:
    virtual ~IOffScreenCharacterIndicator() = default;

    // Shows the hero's race portrait.
    virtual void SetIcon(std::int32_t heroId) = 0;
};

} // namespace Vantrel::Engine
