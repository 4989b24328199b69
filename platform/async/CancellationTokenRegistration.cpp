#include "platform/async/CancellationTokenRegistration.h"

#include "platform/async/detail/CancellationState.h"

#include <utility>

namespace Vantrel::Platform
{

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0))
{
}

CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept
{
    if (this != &other)
    {
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationTokenRegistration::Dispose()
{
    const std::uint64_t id = std::exchange(_id, 0);
    if (id == 0)
        return;
    if (auto state = _state.lock())
        state->Unregister(id);
    _state.reset();
}

} // namespace Vantrel::Platform
