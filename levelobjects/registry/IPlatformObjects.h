#pragma once

namespace Vantrel::Engine::LevelObjects
{

class IRidablePlatform;

// The platform objects' manager: keys its platforms by the order they are registered in.
class IPlatformObjects
{
public:
    virtual ~IPlatformObjects() = default;
    virtual void Register(IRidablePlatform& platform) = 0;
};

} // namespace Vantrel::Engine::LevelObjects
