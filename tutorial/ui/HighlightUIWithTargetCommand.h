#pragma once

#include "tutorial/ui/HighlightMaskUI.h"
#include "tutorial/ui/HighlightTargetData.h"
#include "tutorial/ui/UIControlCommand.h"

namespace Vantrel::Engine::Tutorial
{

// Lifts the element a screen target finds above the highlight mask's dim.
class HighlightUIWithTargetCommand final
    : public UIControlCommand<UI::Tutorial::HighlightMaskUI, UI::Tutorial::IHighlightUIData>
{
public:
    const UI::Tutorial::IHighlightUIData& Parameter() const override { return _highlightData; }
    UI::Tutorial::HighlightTargetData& HighlightData() { return _highlightData; }

private:
    UI::Tutorial::HighlightTargetData _highlightData;
};

} // namespace Vantrel::Engine::Tutorial
