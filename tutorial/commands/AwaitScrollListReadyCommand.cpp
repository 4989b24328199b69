/*
 * Looks the list up once to decide whether to wait at all, then polls for it in a detached
 * coroutine. Execute completes the command itself when the list is missing; otherwise Wait does
 * so, provided its token is still live. The poll has no time limit, so a list that stays empty
 * holds the command until the wait is cancelled.
 */
#include "tutorial/commands/AwaitScrollListReadyCommand.h"

#include "framework/debug/DebugPrint.h"
#include "framework/ui/VTScrollListUIBase.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "tutorial/ui/LayerPath.h"

namespace Vantrel::Engine::Tutorial
{

void AwaitScrollListReadyCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::GameObject* object = UI::Tutorial::LayerPath::Find(_targetLayer, _scrollUIPath);
    Core::UI::VTScrollListUIBase* list =
        object != nullptr ? object->GetComponent<Core::UI::VTScrollListUIBase>() : nullptr;
    if (list == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "ScrollListUI is not found from " +
                                                  UI::Tutorial::LayerPath::LayerName(_targetLayer) + "/" +
                                                  _scrollUIPath);
        SetCompleted(true);
        return;
    }
    Platform::Task<void> wait = Wait(_wait.Restart());
    wait.Forget();
}

Platform::Task<void> AwaitScrollListReadyCommand::Wait(Platform::CancellationToken token)
{
    const Core::UILayerType layer = _targetLayer;
    const std::string path = _scrollUIPath;
    try
    {
        Platform::Task<void> ready = Platform::WaitUntil(
            [layer, path]
            {
                // Found anew at each check instead of keeping a pointer across frames; a list that
                // has gone counts as not ready.
                Platform::GameObject* object = UI::Tutorial::LayerPath::Find(layer, path);
                const Core::UI::VTScrollListUIBase* list =
                    object != nullptr ? object->GetComponent<Core::UI::VTScrollListUIBase>() : nullptr;
                return list != nullptr && list->IsScrollListReady() && list->FetchedDataCount() > 0;
            },
            token);
        co_await ready;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    if (!token.IsCancellationRequested())
    {
        // Comes after the check because it cancels this wait's own token.
        _wait.Stop();
        SetCompleted(true);
    }
}

} // namespace Vantrel::Engine::Tutorial
