#pragma once

#include "platform/async/CancellationToken.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Platform
{

// The failure of an operation that was cancelled. Catch it apart from other failures:
//   try { co_await Delay(1.0f, DelayType::DeltaTime, token); }
//   catch (const OperationCanceledException&) { /* cancelled, not an error */ }
class OperationCanceledException : public std::runtime_error
{
public:
    OperationCanceledException() : OperationCanceledException(CancellationToken()) {}
    explicit OperationCanceledException(CancellationToken token)
        : std::runtime_error("The operation was canceled."), _token(std::move(token))
    {
    }
    OperationCanceledException(const std::string& message, CancellationToken token)
        : std::runtime_error(message), _token(std::move(token))
    {
    }

    // The token that cancelled the operation (none when it is unknown).
    const CancellationToken& Token() const { return _token; }

private:
    CancellationToken _token;
};

} // namespace Vantrel::Platform
