/*
 * Forwards the question to the static CommonDialogUI::Open, moving both actions on so that they
 * are not copied again.
 */
#include "ui/CommonDialogOpener.h"

#include "ui/CommonDialogUI.h"

#include <utility>

namespace Vantrel::UI
{

void CommonDialogOpener::Open(const std::string& text, std::function<void()> onConfirm,
                              std::function<void()> onCancel)
{
    CommonDialogUI::Open(text, std::move(onConfirm), std::move(onCancel));
}

} // namespace Vantrel::UI
