#pragma once

#include "protocol/MethodKind.h"

#include <google/protobuf/message.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace grpc
{
class ServerContext;
} // namespace grpc

namespace Vantrel::ScriptedBackend
{

class ScriptedServer;

// The server's side of one call while its script runs. Reads record what they read; for unary and
// client-streaming procedures the one Write is the answer.
class ScriptedCall
{
public:
    using ReadFunction = std::function<bool(std::string&)>;
    using WriteFunction = std::function<bool(const std::string&)>;

    ScriptedCall(ScriptedServer& server, std::size_t recordIndex, std::string method,
                 Commons::MethodKind kind, grpc::ServerContext& context, ReadFunction read,
                 WriteFunction write);

    const std::string& Method() const { return _method; }
    Commons::MethodKind Kind() const { return _kind; }
    std::optional<std::string> Header(std::string_view key) const;

    // The next request; false once the client has ended its side or the call is over.
    bool ReadRaw(std::string& bytes);
    template <typename M> bool Read(M& message)
    {
        std::string bytes;
        return ReadRaw(bytes) && message.ParseFromString(bytes);
    }

    bool WriteRaw(const std::string& bytes);
    bool Write(const google::protobuf::Message& message) { return WriteRaw(message.SerializeAsString()); }
    // Whether an answer has been written (meaningful for unary and client-streaming procedures).
    bool HasWritten() const { return _written > 0; }

    // Waits; false when the call was cancelled or the server shuts down meanwhile.
    bool Sleep(std::chrono::milliseconds duration);
    // Waits until the client cancels the call or the server shuts down.
    void WaitForCancel();
    bool IsCancelled() const;
    // Cancels the call from the server's side (a reset of its stream): the client sees CANCELLED at once,
    // where a status the handler returns early may reach a client that has not half-closed only later.
    void Cancel();

private:
    ScriptedServer& _server;
    std::size_t _recordIndex;
    std::string _method;
    Commons::MethodKind _kind;
    grpc::ServerContext& _context;
    ReadFunction _read;
    WriteFunction _write;
    int _written = 0;
    bool _readEnded = false;
};

} // namespace Vantrel::ScriptedBackend
