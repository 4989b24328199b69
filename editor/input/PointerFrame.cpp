/*
 * Gathers the platform's touch, mouse and wheel state into one value, so that the code handling a
 * frame works from a single copy rather than querying the devices itself.
 */
#include "editor/input/PointerFrame.h"

#include "platform/input/Input.h"

namespace Vantrel::Engine::UserLevelEditor
{

PointerFrame PointerFrame::FromInput()
{
    PointerFrame frame;
    frame.TouchSupported = Platform::Input::TouchSupported();
    // Touches keep the platform's index order, which decides which ones the pointer input treats
    // as first and second.
    for (int i = 0; i < Platform::Input::TouchCount(); ++i)
    {
        frame.Touches.push_back(Platform::Input::GetTouch(i));
    }
    frame.MousePosition = Platform::Input::MousePosition();
    frame.LeftDown = Platform::Input::GetMouseButtonDown(0);
    frame.LeftUp = Platform::Input::GetMouseButtonUp(0);
    frame.RightDown = Platform::Input::GetMouseButtonDown(1);
    frame.RightUp = Platform::Input::GetMouseButtonUp(1);
    frame.Scroll = Platform::Input::MouseScrollDelta();
    return frame;
}

} // namespace Vantrel::Engine::UserLevelEditor
