#pragma once

#include "platform/engine/math/Vector2.h"

namespace Vantrel::Engine
{

// The HUD's left/right direction button: the direction it holds now (zero when untouched), added to the
// steering in the direction-button and auto-run-joystick layouts.
class IVTDirectionButton
{
public:
    virtual ~IVTDirectionButton() = default;

    virtual Platform::Vector2 Direction() const = 0;
};

} // namespace Vantrel::Engine
