#pragma once

namespace Vantrel::UI
{

// The top bar of the out-of-game screens. It registers itself as the process's one instance.
class ITopFrameUI
{
public:
    virtual ~ITopFrameUI() = default;

    virtual void Refresh() = 0;

    static ITopFrameUI* Instance() { return Slot(); }
    static void SetInstance(ITopFrameUI* instance) { Slot() = instance; }

private:
    static ITopFrameUI*& Slot()
    {
        static ITopFrameUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
