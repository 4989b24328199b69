/*
 * Hands the name typed into the copy popup to the opener's copy action. The popup closes before
 * the action starts, so the copy runs on without it, and a standard exception that leaves the
 * action ends in the log.
 */
#include "ui/levels/CopyLevelPopupUI.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/UIManager.h"

#include <exception>

namespace Vantrel::UI
{

CopyLevelPopupUI::CopyLevelPopupUI(const CopyLevelPopupUI& other)
    : Cloneable(other), _onConfirm(other._onConfirm)
{
}

void CopyLevelPopupUI::OnClickClose()
{
    if (Core::UIManager* screens = Core::UIManager::Current())
    {
        (void)screens->CloseUI<CopyLevelPopupUI>();
    }
}

void CopyLevelPopupUI::OnClickConfirm()
{
    // Held so that ConfirmTask can hand it out; a further confirm replaces it.
    _confirm = Confirm();
}

Platform::Task<void> CopyLevelPopupUI::Confirm()
{
    OnClickClose();
    const std::string name = TakeTrimmedName();
    if (!_onConfirm)
    {
        co_return;
    }
    // The action outlives a later SetOnConfirm while it runs.
    const ConfirmAction action = _onConfirm;
    try
    {
        Platform::Task<void> copied = action(name);
        co_await copied;
    }
    catch (const std::exception& error)
    {
        Core::DebugPrint::LogError(kLogTag, std::string("the copy failed: ") + error.what());
    }
}

} // namespace Vantrel::UI
