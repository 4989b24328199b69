#include "ui/hud/RestartUI.h"

namespace Vantrel::UI
{

void RestartUI::OnEnable()
{
    IRestartUI::SetInstance(this);
}

void RestartUI::OnDisable()
{
    if (IRestartUI::Instance() == this)
    {
        IRestartUI::SetInstance(nullptr);
    }
}

} // namespace Vantrel::UI
