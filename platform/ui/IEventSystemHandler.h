#pragma once

namespace Vantrel::Platform
{

// Base of the UI event handler interfaces; a component receives an event by implementing its interface.
class IEventSystemHandler
{
public:
    virtual ~IEventSystemHandler() = default;
};

} // namespace Vantrel::Platform
