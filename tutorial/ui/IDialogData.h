#pragma once

#include "tutorial/ui/BlockRaycastType.h"

#include <string>
#include <vector>

namespace Vantrel::UI::Tutorial
{

// The lines of a tutorial dialog and how it blocks touches.
class IDialogData
{
public:
    virtual ~IDialogData() = default;
    // Localisation keys, one a line, shown in order.
    virtual const std::vector<std::string>& DialogKeys() const = 0;
    virtual BlockRaycastType BlockRaycast() const = 0;
    // The dialog ends as soon as its last line is shown instead of one tap later.
    virtual bool FinishImmediatelyOnLastLog() const = 0;
};

} // namespace Vantrel::UI::Tutorial
