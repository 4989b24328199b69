#pragma once

namespace Vantrel::Commons
{

// The kind of a remote procedure, numbered as the protocol numbers method kinds.
enum class MethodKind
{
    Unary = 0,
    ClientStreaming = 1,
    ServerStreaming = 2,
    DuplexStreaming = 3,
};

} // namespace Vantrel::Commons
