#pragma once

namespace Vantrel::Engine
{

// The cloud services' start-up dependency check. Both flags are set on the main thread when the check ends.
// The manager registers itself as the process's one instance.
class ICloudServicesManager
{
public:
    virtual ~ICloudServicesManager() = default;

    // The check is still running.
    virtual bool IsInitializing() const = 0;
    // The check ended successfully.
    virtual bool IsInitialized() const = 0;

    static ICloudServicesManager* Instance() { return Slot(); }
    static void SetInstance(ICloudServicesManager* manager) { Slot() = manager; }

private:
    static ICloudServicesManager*& Slot()
    {
        static ICloudServicesManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
