#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/DelayType.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{

// Signals cancellation to the tokens it hands out. Cancel may be called from any thread; CancelAfter uses the
// engine clock and must be called on the main thread. Destroying a source disposes of it without cancelling.
class CancellationTokenSource
{
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;

    // A source cancelled as soon as any of the given tokens is (at once when one already is).
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a,
                                                           const CancellationToken& b);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    bool IsDisposed() const;

    // Requests cancellation: the flag is set and the registered callbacks run, newest first. A second call,
    // or a call after Dispose, does nothing.
    void Cancel();
    // Cancels once `seconds` have passed on the given engine clock (a later call replaces the pending timer).
    void CancelAfter(float seconds, DelayType type = DelayType::DeltaTime);
    // Releases the callbacks, the links to parent tokens and a pending CancelAfter; the tokens keep their
    // current state and can no longer be cancelled.
    void Dispose();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Vantrel::Platform
