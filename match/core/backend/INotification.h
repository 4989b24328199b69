#pragma once

namespace Vantrel::Engine
{

// Local notifications. The notification service registers itself as the process's one instance.
class INotification
{
public:
    virtual ~INotification() = default;

    virtual void Init() = 0;

    static INotification* Instance() { return Slot(); }
    static void SetInstance(INotification* notification) { Slot() = notification; }

private:
    static INotification*& Slot()
    {
        static INotification* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
