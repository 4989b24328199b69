#pragma once

#include "match/core/ui/ICommonDialogUI.h"

#include <functional>
#include <string>

namespace Vantrel::UI
{

// The lower layers' way to the common question: opens it in the current scene.
class CommonDialogOpener final : public ICommonDialogUI
{
public:
    void Open(const std::string& text, std::function<void()> onConfirm,
              std::function<void()> onCancel) override;
};

} // namespace Vantrel::UI
