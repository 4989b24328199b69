#include "platform/async/CancellationToken.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/detail/CancellationState.h"

namespace Vantrel::Platform
{

bool CancellationToken::IsCancellationRequested() const
{
    return _state != nullptr && _state->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceledException(*this);
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state || !callback)
        return {};
    bool ranAtOnce = false;
    const std::uint64_t id = _state->Register(std::move(callback), ranAtOnce);
    if (id == 0)
        return {};
    return CancellationTokenRegistration(_state, id);
}

} // namespace Vantrel::Platform
