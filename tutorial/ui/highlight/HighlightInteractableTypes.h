#pragma once

#include "platform/engine/Component.h"

#include <functional>
#include <vector>

namespace Vantrel::UI::Tutorial
{

// The controls a highlighted element may be used through, in the order they are looked for: a button, the
// touch joystick, the in-match click handler, a toggle.
class HighlightInteractableTypes
{
public:
    using Finder = std::function<Platform::Component*(Platform::GameObject&)>;

    HighlightInteractableTypes();
    const std::vector<Finder>& Types() const { return _interactableTypeList; }
    // The first control found on the element or its active descendants, by type order; null for none.
    Platform::Component* FindFirst(Platform::GameObject& element) const;

private:
    std::vector<Finder> _interactableTypeList;
};

} // namespace Vantrel::UI::Tutorial
