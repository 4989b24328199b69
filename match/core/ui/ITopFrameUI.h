#pragma once

namespace Vantrel::UI
{

// The top bar of the out-of-game screens. It registers itself as the process's one instance.
class ITopFrameUI
{
public:
    virtual ~ITopFrameUI() = default;

    virtual void Refresh() = 0;
    // Shows or hides the bar (a screen that takes the whole view hides it while it is shown).
    virtual void SetShown(bool shown) = 0;

    // Shows or hides the registered bar; nothing without one.
    static void Active(bool shown)
    {
        if (ITopFrameUI* frame = Instance())
        {
            frame->SetShown(shown);
        }
    }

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
