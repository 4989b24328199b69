/*
 * Runs an action under a catch-all and, when it fails, logs the failure text and opens the
 * announcement popup without awaiting it. One guard serves plain calls, the other awaits a task
 * and reports the outcome as a bool.
 */
#include "framework/tools/UtilsPopupGuards.h"

#include "framework/debug/DebugPrint.h"
#include "framework/tools/UtilsFailure.h"

#include <exception>

namespace Vantrel::Tools::Utils
{

using Platform::Task;

void PopupGuardDetail::RunGuarded(const std::function<void()>& action, const std::string& msg)
{
    try
    {
        action();
    }
    catch (...)
    {
        Core::DebugPrint::LogError(DescribeFailure(std::current_exception()));
        AnnouncementPopup::Open(msg).Forget();
    }
}

Task<bool> PopupOnErrorAsync(std::function<Task<void>()> action, std::string msg,
                             AnnouncementPopup::OnClose onClose)
{
    std::exception_ptr failure;
    try
    {
        // The call itself is inside the try, so an action that throws before it returns a task is
        // handled like a task that fails.
        Task<void> task = action();
        co_await task;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
    {
        co_return true;
    }
    Core::DebugPrint::LogError(DescribeFailure(failure));
    AnnouncementPopup::Open(msg, std::move(onClose)).Forget();
    co_return false;
}

} // namespace Vantrel::Tools::Utils
