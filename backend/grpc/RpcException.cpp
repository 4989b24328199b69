/*
 * Builds the exception text from a status code and its detail, and maps codes to the names used in
 * that text.
 */
#include "backend/grpc/RpcException.h"

namespace Vantrel::Engine
{

// The base class is initialised first, so the message copies detail before _detail takes it by
// move. UNAVAILABLE with the detail "down" gives Status(StatusCode="Unavailable", Detail="down").
RpcException::RpcException(grpc::StatusCode code, std::string detail)
    : std::runtime_error("Status(StatusCode=\"" + std::string(CodeName(code)) + "\", Detail=\"" + detail +
                         "\")"),
      _code(code), _detail(std::move(detail))
{
}

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view RpcException::CodeName(grpc::StatusCode code)
{
    switch (code)
    {
    case grpc::StatusCode::OK:
        return "OK";
    case grpc::StatusCode::CANCELLED:
        return "Cancelled";
    case grpc::StatusCode::UNKNOWN:
        return "Unknown";
    case grpc::StatusCode::INVALID_ARGUMENT:
        return "InvalidArgument";
    case grpc::StatusCode::DEADLINE_EXCEEDED:
        return "DeadlineExceeded";
    case grpc::StatusCode::NOT_FOUND:
        return "NotFound";
    case grpc::StatusCode::ALREADY_EXISTS:
        return "AlreadyExists";
    case grpc::StatusCode::PERMISSION_DENIED:
        return "PermissionDenied";
    case grpc::StatusCode::RESOURCE_EXHAUSTED:
        return "ResourceExhausted";
    case grpc::StatusCode::FAILED_PRECONDITION:
        return "FailedPrecondition";
    case grpc::StatusCode::ABORTED:
        return "Aborted";
    case grpc::StatusCode::OUT_OF_RANGE:
        return "OutOfRange";
    case grpc::StatusCode::UNIMPLEMENTED:
        return "Unimplemented";
    case grpc::StatusCode::INTERNAL:
        return "Internal";
    case grpc::StatusCode::UNAVAILABLE:
        return "Unavailable";
    case grpc::StatusCode::DATA_LOSS:
        return "DataLoss";
    case grpc::StatusCode::UNAUTHENTICATED:
        return "Unauthenticated";
    // A number outside the listed codes shares its name with UNKNOWN; StatusCode() still tells the
    // two apart.
    default:
        return "Unknown";
    }
}

} // namespace Vantrel::Engine
