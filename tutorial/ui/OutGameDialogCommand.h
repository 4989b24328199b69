#pragma once

#include "tutorial/ui/OutGameDialogData.h"
#include "tutorial/ui/OutGameDialogUI.h"
#include "tutorial/ui/UIControlCommand.h"

namespace Vantrel::Engine::Tutorial
{

// Shows the lobby dialog beside the element at a screen path.
class OutGameDialogCommand final
    : public UIControlCommand<UI::Tutorial::OutGameDialogUI, UI::Tutorial::IOutGameDialogData>
{
public:
    const UI::Tutorial::IOutGameDialogData& Parameter() const override { return _dialogData; }
    UI::Tutorial::OutGameDialogData& DialogData() { return _dialogData; }

private:
    UI::Tutorial::OutGameDialogData _dialogData;
};

} // namespace Vantrel::Engine::Tutorial
