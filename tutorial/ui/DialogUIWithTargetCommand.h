#pragma once

#include "tutorial/ui/DialogTargetData.h"
#include "tutorial/ui/OutGameDialogUI.h"
#include "tutorial/ui/UIControlCommand.h"

namespace Vantrel::Engine::Tutorial
{

// Shows the lobby dialog beside the element a screen target finds.
class DialogUIWithTargetCommand final
    : public UIControlCommand<UI::Tutorial::OutGameDialogUI, UI::Tutorial::IOutGameDialogData>
{
public:
    const UI::Tutorial::IOutGameDialogData& Parameter() const override { return _dialogData; }
    UI::Tutorial::DialogTargetData& DialogData() { return _dialogData; }

private:
    UI::Tutorial::DialogTargetData _dialogData;
};

} // namespace Vantrel::Engine::Tutorial
