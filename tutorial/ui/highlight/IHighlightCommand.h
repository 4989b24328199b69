#pragma once

namespace Vantrel::Platform
{
class GameObject;
} // namespace Vantrel::Platform

namespace Vantrel::UI::Tutorial
{

// One change the highlight mask makes to a lifted element, recorded so that Detach restores it.
class IHighlightCommand
{
public:
    virtual ~IHighlightCommand() = default;
    virtual bool IsAttachable(Platform::GameObject& element) const = 0;
    virtual void Attach(Platform::GameObject& element) = 0;
    virtual void Detach() = 0;
};

} // namespace Vantrel::UI::Tutorial
