#pragma once

#include "platform/engine/Behaviour.h"

namespace Vantrel::Platform
{

class RectTransform;

// Base of the UI components: a behaviour that knows its object's rect transform (null when the object was
// made with a plain Transform; such a component takes no part in layout or hit testing).
class UIBehaviour : public Behaviour
{
public:
    // Active in the hierarchy and enabled.
    bool IsActive() const { return IsActiveAndEnabled(); }
    RectTransform* GetRectTransform() const { return _rectTransform; }

protected:
    UIBehaviour();
    UIBehaviour(const UIBehaviour& other);

private:
    RectTransform* _rectTransform;
};

} // namespace Vantrel::Platform
