#pragma once

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The in-game configuration screen found in the scene. Its copies of the control sets live below its object
// at "Root/ControlButtons/<layout>"; when it starts it refreshes, resets and hides the controls, its layout
// buttons choose the layout, its save button saves and its reset button resets.
class IInGameConfigUI
{
public:
    virtual ~IInGameConfigUI() = default;

    // The screen's object, below which the configuration sets are found.
    virtual Platform::Transform& ScreenTransform() = 0;
};

} // namespace Vantrel::Engine
