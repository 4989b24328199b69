#pragma once

#include <functional>
#include <string>

namespace Vantrel::UI
{

// The in-app web view. It registers itself as the process's one instance.
class IWebViewUI
{
public:
    virtual ~IWebViewUI() = default;

    // Opens the page; onClose runs once when the view is closed. Callers do not await it.
    virtual void Open(const std::string& address, std::function<void()> onClose) = 0;

    static IWebViewUI* Instance() { return Slot(); }
    static void SetInstance(IWebViewUI* instance) { Slot() = instance; }

private:
    static IWebViewUI*& Slot()
    {
        static IWebViewUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
