#pragma once

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The dead zone a runner is in, as the runner's death sees it.
class IDeadZoneController
{
public:
    virtual ~IDeadZoneController() = default;

    // Plays the dead zone's death effect where the runner was.
    virtual void OnDeadEffect(Platform::Transform& at) = 0;
};

} // namespace Vantrel::Engine
