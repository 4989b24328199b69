/*
 * Owns one streaming call through a shared DuplexReactor. The constructor chooses where
 * completions run, with a null scheduler meaning gRPC's own thread, and starts the call; the
 * operations are passed on to the reactor. The destructor first releases the call and then gives
 * its share of the reactor to the main thread, which lets go of it after a short delay.
 */
#include "backend/grpc/DuplexCall.h"

#include "backend/grpc/DuplexReactor.h"
#include "backend/grpc/RpcException.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/DelayType.h"
#include "platform/async/OperationCanceledException.h"

namespace Vantrel::Engine
{

namespace
{

constexpr float kLetGoSeconds = 0.1f;

} // namespace

DuplexCall::DuplexCall(std::shared_ptr<grpc::Channel> channel, std::string method, const Metadata& metadata,
                       Continuation continuation)
    : _reactor(std::make_shared<DuplexReactor>(
          std::move(channel),
          continuation == Continuation::MainThread ? &Platform::AsyncScheduler::Current() : nullptr,
          Platform::AsyncScheduler::TryCurrent()))
{
    // Start needs the finished shared_ptr, since it calls shared_from_this, so it cannot run
    // inside the reactor's constructor.
    _reactor->Start(method, metadata);
}

DuplexCall::~DuplexCall()
{
    Release();
    // gRPC's thread may still be on its way out of the call's last reaction, and ending the call's channel
    // (often the process's last) under it trips gRPC: the call is let go of a moment later, on the main
    // thread.
    Platform::AsyncScheduler* scheduler = Platform::AsyncScheduler::TryCurrent();
    if (scheduler == nullptr)
    {
        return;
    }
    // The lambda takes over this object's share. The scheduled callback does nothing itself; its
    // capture is what keeps the reactor alive until the scheduler has run and dropped it.
    auto letGo = [scheduler, reactor = std::move(_reactor)]() mutable
    { scheduler->ScheduleCallback(kLetGoSeconds, Platform::DelayType::Realtime, [reactor] {}); };
    if (scheduler->IsMainThread())
    {
        letGo();
    }
    else
    {
        scheduler->Post(std::move(letGo));
    }
}

Platform::Task<void> DuplexCall::Write(std::string bytes)
{
    return _reactor->Write(std::move(bytes));
}

Platform::Task<void> DuplexCall::CompleteRequests()
{
    return _reactor->CompleteRequests();
}

Platform::Task<std::optional<std::string>> DuplexCall::Read(Platform::CancellationToken token)
{
    return _reactor->Read(std::move(token));
}

bool DuplexCall::RequestsCompleted() const
{
    return _reactor->RequestsCompleted();
}

bool DuplexCall::Finished() const
{
    return _reactor->Finished();
}

void DuplexCall::Release()
{
    _reactor->Release();
}

bool DuplexCall::IsCancellation(const std::exception_ptr& failure)
{
    if (!failure)
    {
        return false;
    }
    try
    {
        // An exception_ptr shows its type only when it is rethrown and caught.
        std::rethrow_exception(failure);
    }
    catch (const Platform::OperationCanceledException&)
    {
        return true;
    }
    catch (const RpcException& error)
    {
        return error.StatusCode() == grpc::StatusCode::CANCELLED;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace Vantrel::Engine
