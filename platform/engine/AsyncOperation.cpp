/*
 * Callbacks wait in _completed until Complete raises it, once.
 */
#include "platform/engine/AsyncOperation.h"

namespace Vantrel::Platform
{

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (!callback)
    {
        return;
    }
    if (_done)
    {
        callback(*this);
        return;
    }
    _completed.Subscribe(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (_done)
    {
        return;
    }
    _progress = 1.0f;
    // Set before Invoke, so an OnCompleted call made from inside a callback runs at once.
    _done = true;
    _completed.Invoke(*this);
    _completed.Clear();
}

} // namespace Vantrel::Platform
