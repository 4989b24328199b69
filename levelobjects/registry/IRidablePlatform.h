#pragma once

namespace Vantrel::Engine::LevelObjects
{

class IPlatformObjects;

// A level object that runners stand on or ride, as the rail links register it.
class IRidablePlatform
{
public:
    virtual ~IRidablePlatform() = default;
    virtual void SetPlatformManager(IPlatformObjects* manager) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
