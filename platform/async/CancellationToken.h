#pragma once

#include "platform/async/CancellationTokenRegistration.h"

#include <functional>
#include <memory>

namespace Vantrel::Platform
{
namespace Detail
{
class CancellationState;
}

// A view of a CancellationTokenSource that an operation watches. A default-made token is never cancelled.
// Copyable and thread-safe.
class CancellationToken
{
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for a token that can never be cancelled.
    bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation has been requested.
    void ThrowIfCancellationRequested() const;

    // Runs callback when the token is cancelled (at once, on this thread, when it already is). The callback
    // runs on the thread that cancels. The returned registration removes the callback when destroyed.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }
    bool operator!=(const CancellationToken& other) const { return !(*this == other); }

private:
    friend class CancellationTokenSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Vantrel::Platform
