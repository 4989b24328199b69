#pragma once

namespace Vantrel::Platform
{
class GameObject;
} // namespace Vantrel::Platform

namespace Vantrel::UI::Tutorial
{

// Names the screen element a tutorial screen points at, looked up at the moment of the call.
class IUIElementGettable
{
public:
    virtual ~IUIElementGettable() = default;
    // The element, or null.
    virtual Platform::GameObject* GetUIElement() const = 0;
};

} // namespace Vantrel::UI::Tutorial
