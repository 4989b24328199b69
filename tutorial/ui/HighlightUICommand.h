#pragma once

#include "tutorial/ui/HighlightMaskUI.h"
#include "tutorial/ui/HighlightUIData.h"
#include "tutorial/ui/UIControlCommand.h"

namespace Vantrel::Engine::Tutorial
{

// Lifts the element at a screen path above the highlight mask's dim.
class HighlightUICommand final
    : public UIControlCommand<UI::Tutorial::HighlightMaskUI, UI::Tutorial::IHighlightUIData>
{
public:
    const UI::Tutorial::IHighlightUIData& Parameter() const override { return _highlightUIData; }
    UI::Tutorial::HighlightUIData& HighlightData() { return _highlightUIData; }

private:
    UI::Tutorial::HighlightUIData _highlightUIData;
};

} // namespace Vantrel::Engine::Tutorial
