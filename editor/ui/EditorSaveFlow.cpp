/*
 * Wraps the awaited level save in hook calls that change the screen before it and restore it after
 * it. Exceptions from the save are kept until the try block is left, then logged and reported.
 */
#include "editor/ui/EditorSaveFlow.h"

#include "framework/debug/DebugPrint.h"

#include <exception>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

template <class Hook, class... Arguments> void Call(const Hook& hook, Arguments&&... arguments)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (hook)
    {
        hook(std::forward<Arguments>(arguments)...);
    }
}

std::string Describe(const std::exception_ptr& failure)
{
    // An exception_ptr cannot be read directly, so it is rethrown to reach its message.
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "unknown error";
    }
}

} // namespace

Platform::Task<bool> EditorSaveFlow::Run(EditorLevelSave& save, UserLevelEditorController& controller,
                                         EditorSaveFlowHooks hooks)
{
    Call(hooks.SendAnalyticsEvent, AnalyticsEvent);
    Call(hooks.SetWaitingPopupVisible, true);
    Call(hooks.SetBackgroundEnabled, false);
    bool saved = false;
    std::exception_ptr failure;
    try
    {
        Platform::Task<bool> saving = save.SaveLevel();
        saved = co_await saving;
        if (saved)
        {
            // Inside the try block, so an exception here also turns the result into false.
            controller.SaveRecord();
        }
    }
    catch (...)
    {
        failure = std::current_exception();
        saved = false;
    }
    // A save that returns false without throwing is not logged and shows no message from here.
    if (failure)
    {
        Core::DebugPrint::LogError("Level save failed: " + Describe(failure));
        Call(hooks.ShowSaveFailed);
    }
    Call(hooks.SetBackgroundEnabled, true);
    Call(hooks.SetWaitingPopupVisible, false);
    co_return saved;
}

} // namespace Vantrel::Engine::UserLevelEditor
