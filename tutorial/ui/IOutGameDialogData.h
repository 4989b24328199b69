#pragma once

#include "platform/engine/math/Vector2.h"
#include "tutorial/ui/DialogDirection.h"
#include "tutorial/ui/IDialogData.h"
#include "tutorial/ui/IUIElementGettable.h"

namespace Vantrel::Platform
{
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::UI::Tutorial
{

// A lobby dialog's lines, its target element and its placement beside it.
class IOutGameDialogData : public IDialogData, public IUIElementGettable
{
public:
    virtual DialogDirection Direction() const = 0;
    // Added to the element's position.
    virtual Platform::Vector2 RelativePosition() const = 0;
    // The root of the screen layer the element lies in, or null.
    virtual Platform::Transform* GetTargetLayer() const = 0;
};

} // namespace Vantrel::UI::Tutorial
