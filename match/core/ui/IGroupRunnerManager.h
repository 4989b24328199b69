#pragma once

namespace Vantrel::UI
{

// The party state of the local player. It registers itself as the process's one instance.
class IGroupRunnerManager
{
public:
    virtual ~IGroupRunnerManager() = default;

    // Drops the party: party off, name and search text emptied, runner, invite and request tables emptied.
    virtual void Clear() = 0;

    static IGroupRunnerManager* Instance() { return Slot(); }
    static void SetInstance(IGroupRunnerManager* instance) { Slot() = instance; }

private:
    static IGroupRunnerManager*& Slot()
    {
        static IGroupRunnerManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
