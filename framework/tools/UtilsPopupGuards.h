#pragma once

#include "framework/tools/AnnouncementPopup.h"
#include "platform/async/Task.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

// Guards of Vantrel::Tools::Utils that turn a failing button action into the message popup. Tasks continue on
// the main thread.
namespace Vantrel::Tools::Utils
{

// Runs and awaits action; true when it completes; on any error (a cancellation included) logs it, opens the
// popup with msg and onClose (not awaited) and returns false.
Platform::Task<bool> PopupOnErrorAsync(std::function<Platform::Task<void>()> action, std::string msg,
                                       AnnouncementPopup::OnClose onClose);

namespace PopupGuardDetail
{
// Runs action; an error is logged and opens the popup with msg (not awaited); nothing leaves the call.
void RunGuarded(const std::function<void()>& action, const std::string& msg);
} // namespace PopupGuardDetail

// A listener that runs action; an error is logged with DebugPrint::LogError and opens the message popup with
// msg (not awaited); nothing leaves the listener. An action that returns a task is run through
// PopupOnErrorAsync without waiting.
template <class F>
requires std::is_invocable_v<F&> std::function<void()> PopupOnError(F action, std::string msg)
{
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_same_v<R, Platform::Task<void>>)
    {
        return [action = std::move(action), msg = std::move(msg)]() mutable
        { PopupOnErrorAsync(std::function<Platform::Task<void>()>(action), msg, {}).Forget(); };
    }
    else
    {
        return [action = std::move(action), msg = std::move(msg)]() mutable
        { PopupGuardDetail::RunGuarded(std::function<void()>([&action] { (void)action(); }), msg); };
    }
}

} // namespace Vantrel::Tools::Utils
