#pragma once

#include "platform/engine/Event.h"

#include <functional>

namespace Vantrel::Platform
{

// The progress of an asynchronous engine operation (a scene load or unload). Progress runs from 0 to 0.9
// while loading; a load with AllowSceneActivation false stops there until it is allowed; 1 when done.
class AsyncOperation
{
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    // Raised once when the operation completes.
    Event<AsyncOperation&>& Completed() { return _completed; }
    // Runs the callback on completion, at once when already done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Used by the engine.
    void SetProgress(float progress) { _progress = progress; }
    void Complete();

private:
    float _progress = 0.0f;
    bool _done = false;
    bool _allowSceneActivation = true;
    int _priority = 0;
    Event<AsyncOperation&> _completed;
};

} // namespace Vantrel::Platform
