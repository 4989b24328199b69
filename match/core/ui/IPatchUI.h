#pragma once

#include <functional>

namespace Vantrel::UI
{

// The content-download screen of the first scene. It registers itself as the process's one instance.
class IPatchUI
{
public:
    virtual ~IPatchUI() = default;

    // Stores the callback, then shows the screen; the screen runs its content-catalog update (started when it
    // first becomes active) and at the end hides itself and runs the stored callback.
    virtual void Set(std::function<void()> callback) = 0;

    static IPatchUI* Instance() { return Slot(); }
    static void SetInstance(IPatchUI* instance) { Slot() = instance; }

private:
    static IPatchUI*& Slot()
    {
        static IPatchUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
