#include "platform/async/MainThreadPoster.h"

#include "platform/async/AsyncScheduler.h"

namespace Vantrel::Platform
{

bool MainThreadPoster::TryPost(std::function<void()>&& work) const
{
    if (!_line)
        return false;
    std::lock_guard lock(_line->mutex);
    if (_line->scheduler == nullptr)
        return false;
    _line->scheduler->Post(std::move(work));
    return true;
}

bool MainThreadPoster::Alive() const
{
    if (!_line)
        return false;
    std::lock_guard lock(_line->mutex);
    return _line->scheduler != nullptr;
}

} // namespace Vantrel::Platform
