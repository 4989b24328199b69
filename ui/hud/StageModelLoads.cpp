/*
 * Starts content loads under stage points and waits for them in coroutines, while the object keeps
 * a handle to each for release. Close ends both sides: the shared token stops the waits and the
 * handles are let go.
 */
#include "ui/hud/StageModelLoads.h"

#include "framework/debug/DebugPrint.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Transform.h"

namespace Vantrel::UI
{

// One source serves every load and is not renewed by Close, so a wait begun after Close gets a
// cancelled token.
StageModelLoads::StageModelLoads() : _work(std::make_unique<Platform::CancellationTokenSource>()) {}

Platform::Task<Platform::GameObject*> StageModelLoads::Instantiate(Platform::GameObject& point,
                                                                   std::string address, const char* logTag,
                                                                   std::string what)
{
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    if (content == nullptr)
    {
        co_return nullptr;
    }
    auto handle = content->InstantiateAsync(Platform::Content::ContentKey(address), &point.transform());
    // Stored before the wait, so Close also releases a load that is still running.
    _loads.push_back(handle);
    // Taken before the wait: from here on the coroutine uses only its own locals and parameters,
    // as the object may be gone when it resumes.
    const Platform::CancellationToken token = _work->Token();
    try
    {
        Platform::Task<void> loaded = Platform::WaitUntil([handle] { return handle.IsDone(); }, token);
        co_await loaded;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return nullptr;
    }
    Platform::GameObject* model = handle.Succeeded() ? handle.Result().Get() : nullptr;
    if (model == nullptr)
    {
        // A load can succeed and its object still be destroyed before this point; that case is
        // logged as "gone".
        Core::DebugPrint::LogError(logTag, what + " " + address + " did not load: " +
                                               (handle.Succeeded() ? std::string("gone") : handle.Error()));
        co_return nullptr;
    }
    model->transform().SetLocalPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
    co_return model;
}

void StageModelLoads::Close()
{
    _work->Cancel();
    for (const auto& load : _loads)
    {
        load.Release();
    }
    _loads.clear();
}

} // namespace Vantrel::UI
