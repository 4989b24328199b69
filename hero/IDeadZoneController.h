#pragma once

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The dead zone a runner is in, as the runner's death sees it. The match scene's dead zone registers itself
// as the instance while it exists; a runner spawned without a dead zone takes that one.
class IDeadZoneController
{
public:
    virtual ~IDeadZoneController() = default;

    // Plays the dead zone's death effect where the runner was.
    virtual void OnDeadEffect(Platform::Transform& at) = 0;

    static IDeadZoneController* Instance() { return Slot(); }
    static void SetInstance(IDeadZoneController* controller) { Slot() = controller; }

private:
    static IDeadZoneController*& Slot()
    {
        static IDeadZoneController* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
