#pragma once

#include <grpcpp/support/status.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantrel::Engine
{

// A backend call that ended with an error status (after the channel's retries): its code and the status
// detail the service or the transport gave.
class RpcException : public std::runtime_error
{
public:
    RpcException(grpc::StatusCode code, std::string detail);

    grpc::StatusCode StatusCode() const { return _code; }
    const std::string& Detail() const { return _detail; }

    // The code's name as gRPC writes it ("Unavailable", "DeadlineExceeded", ...).
    static std::string_view CodeName(grpc::StatusCode code);

private:
    grpc::StatusCode _code;
    std::string _detail;
};

} // namespace Vantrel::Engine
