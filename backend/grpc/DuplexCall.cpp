#include "backend/grpc/DuplexCall.h"

#include "backend/grpc/DuplexReactor.h"
#include "backend/grpc/RpcException.h"
#include "platform/async/AsyncScheduler.h"
#include "platform/async/OperationCanceledException.h"

namespace Vantrel::Engine
{

DuplexCall::DuplexCall(std::shared_ptr<grpc::Channel> channel, std::string method, const Metadata& metadata,
                       Continuation continuation)
    : _reactor(std::make_shared<DuplexReactor>(std::move(channel), continuation == Continuation::MainThread
                                                                       ? &Platform::AsyncScheduler::Current()
                                                                       : nullptr))
{
    _reactor->Start(method, metadata);
}

DuplexCall::~DuplexCall()
{
    Release();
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
