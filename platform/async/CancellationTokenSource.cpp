#include "platform/async/CancellationTokenSource.h"

#include "platform/async/AsyncScheduler.h"
#include "platform/async/detail/CancellationState.h"

namespace Vantrel::Platform
{

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<Detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource()
{
    if (_state)
        _state->Dispose();
}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept
{
    if (this != &other)
    {
        if (_state)
            _state->Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a,
                                                                         const CancellationToken& b)
{
    return CreateLinkedTokenSource(std::vector<CancellationToken>{a, b});
}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    CancellationTokenSource source;
    std::weak_ptr<Detail::CancellationState> weak = source._state;
    for (const auto& token : tokens)
    {
        if (source._state->IsCancellationRequested())
            break;
        auto registration = token.Register(
            [weak]
            {
                if (auto state = weak.lock())
                    state->Cancel();
            });
        source._state->AdoptLink(std::move(registration));
    }
    return source;
}

bool CancellationTokenSource::IsCancellationRequested() const
{
    return _state && _state->IsCancellationRequested();
}

bool CancellationTokenSource::IsDisposed() const
{
    return !_state || _state->IsDisposed();
}

void CancellationTokenSource::Cancel()
{
    if (_state)
        _state->Cancel();
}

void CancellationTokenSource::CancelAfter(float seconds, DelayType type)
{
    if (!_state || _state->IsDisposed() || _state->IsCancellationRequested())
        return;
    const std::uint64_t generation = _state->NextTimerGeneration();
    std::weak_ptr<Detail::CancellationState> weak = _state;
    AsyncScheduler::Current().ScheduleCallback(seconds, type,
                                               [weak, generation]
                                               {
                                                   auto state = weak.lock();
                                                   if (state && state->IsTimerCurrent(generation))
                                                       state->Cancel();
                                               });
}

void CancellationTokenSource::Dispose()
{
    if (_state)
        _state->Dispose();
}

} // namespace Vantrel::Platform
