#pragma once

#include "platform/async/Task.h"

namespace Vantrel::UI
{

// The fever-time banner of the main mode: opened when fever time begins, closed when the round ends. The
// scene's screen registers the process's one instance.
class IFeverTimeUI
{
public:
    virtual ~IFeverTimeUI() = default;

    // Shows the banner; the task ends once it is shown.
    virtual Platform::Task<void> OnOpen() = 0;
    virtual void OnClose() = 0;
    virtual bool IsOpen() const = 0;

    static IFeverTimeUI* Instance() { return Slot(); }
    static void SetInstance(IFeverTimeUI* ui) { Slot() = ui; }

private:
    static IFeverTimeUI*& Slot()
    {
        static IFeverTimeUI* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::UI
