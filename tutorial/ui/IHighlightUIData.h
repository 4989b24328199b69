#pragma once

#include "tutorial/ui/HighlightEffectData.h"
#include "tutorial/ui/HighlightEndType.h"
#include "tutorial/ui/IUIElementGettable.h"

namespace Vantrel::UI::Tutorial
{

// What the highlight mask lifts, how it ends and whether it dims the rest of the screen.
class IHighlightUIData : public IUIElementGettable
{
public:
    virtual HighlightEndType EndType() const = 0;
    virtual bool UseDim() const = 0;
    virtual HighlightEffectData GetHighlightEffectData() const = 0;
};

} // namespace Vantrel::UI::Tutorial
