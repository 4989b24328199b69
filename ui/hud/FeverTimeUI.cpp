#include "ui/hud/FeverTimeUI.h"

namespace Vantrel::UI
{

Platform::Task<void> FeverTimeUI::OnOpen()
{
    _open = true;
    return Platform::Task<void>::CompletedTask();
}

void FeverTimeUI::OnEnable()
{
    IFeverTimeUI::SetInstance(this);
}

void FeverTimeUI::OnDisable()
{
    if (IFeverTimeUI::Instance() == this)
    {
        IFeverTimeUI::SetInstance(nullptr);
    }
}

} // namespace Vantrel::UI
