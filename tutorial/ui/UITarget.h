#pragma once

#include "platform/engine/math/Vector2.h"

namespace Vantrel::Platform
{
class GameObject;
} // namespace Vantrel::Platform

namespace Vantrel::UI::Tutorial
{

// Finds a changing element of the lobby's screens at the moment of the call (the slot that can be claimed
// now, today's attendance day, ...).
class UITarget
{
public:
    virtual ~UITarget() = default;
    virtual Platform::GameObject* GetUIElement() const = 0;
    // The centre of a list slot, from its top-left corner with y down: (width / 2, -height / 2); (0, 0) for
    // an element that is not a list slot.
    virtual Platform::Vector2 GetCenterPosition() const;
};

} // namespace Vantrel::UI::Tutorial
