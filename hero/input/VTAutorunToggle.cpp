/*
 * Moves between the two stick layouts on a click. The switch must come before the reset, because
 * ResetInput arranges the buttons of the layout in use.
 */
#include "hero/input/VTAutorunToggle.h"

#include "hero/layouts/VTInputManager.h"

namespace Vantrel::Engine
{

void VTAutorunToggle::OnClicked()
{
    VTInputManager* layouts = VTInputManager::Current();
    if (layouts == nullptr)
    {
        return; // no layouts: nothing to switch
    }
    // IsAutoRunning holds for layouts other than JOYSTICK, so a click from TOUCH also leads to
    // JOYSTICK.
    layouts->SetInputType(layouts->IsAutoRunning() ? VTInputManager::VTInputType::JOYSTICK
                                                   : VTInputManager::VTInputType::JOYSTICK_AUTORUN);
    layouts->ResetInput();
}

} // namespace Vantrel::Engine
