#pragma once

#include "tutorial/ui/IDialogData.h"
#include "tutorial/ui/InGameDialogUI.h"
#include "tutorial/ui/UIControlCommand.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial::InGame
{

// Shows the in-game dialog's lines; completes when the dialog reports that they are done.
class InGameDialogCommand final
    : public UIControlCommand<UI::Tutorial::InGameDialogUI, UI::Tutorial::IDialogData>
{
public:
    // The dialog's lines and how it blocks touches.
    class DialogData final : public UI::Tutorial::IDialogData
    {
    public:
        std::vector<std::string> dialogKeys;
        UI::Tutorial::BlockRaycastType blockRaycast = UI::Tutorial::BlockRaycastType::Block;
        bool finishImmediatelyOnLastLog = false;

        const std::vector<std::string>& DialogKeys() const override { return dialogKeys; }
        UI::Tutorial::BlockRaycastType BlockRaycast() const override { return blockRaycast; }
        bool FinishImmediatelyOnLastLog() const override { return finishImmediatelyOnLastLog; }
    };

    const UI::Tutorial::IDialogData& Parameter() const override { return _dialogData; }
    DialogData& Data() { return _dialogData; }

private:
    DialogData _dialogData;
};

} // namespace Vantrel::Engine::Tutorial::InGame
