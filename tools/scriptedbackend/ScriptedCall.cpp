/*
 * Gives a running script its view of one call: reads and writes go through the two functions
 * handed in, which hide the kind of gRPC stream, while recording and waiting go to the server,
 * which holds the records and the lock.
 */
#include "tools/scriptedbackend/ScriptedCall.h"

#include "tools/scriptedbackend/ScriptedServer.h"

#include <grpcpp/server_context.h>

namespace Vantrel::ScriptedBackend
{

ScriptedCall::ScriptedCall(ScriptedServer& server, std::size_t recordIndex, std::string method,
                           Commons::MethodKind kind, grpc::ServerContext& context, ReadFunction read,
                           WriteFunction write)
    : _server(server), _recordIndex(recordIndex), _method(std::move(method)), _kind(kind), _context(context),
      _read(std::move(read)), _write(std::move(write))
{
}

std::optional<std::string> ScriptedCall::Header(std::string_view key) const
{
    const auto& metadata = _context.client_metadata();
    const auto found = metadata.find(grpc::string_ref(key.data(), key.size()));
    if (found == metadata.end())
    {
        return std::nullopt;
    }
    return std::string(found->second.data(), found->second.size());
}

bool ScriptedCall::ReadRaw(std::string& bytes)
{
    if (_readEnded)
    {
        return false;
    }
    if (_read(bytes))
    {
        // Serve has already recorded the single request of the other two kinds; recording it here
        // would list it twice.
        if (_kind == Commons::MethodKind::ClientStreaming || _kind == Commons::MethodKind::DuplexStreaming)
        {
            _server.RecordRequest(_recordIndex, bytes);
        }
        return true;
    }
    // The first failed read is final, so later calls return false without touching the stream. A
    // cancelled call fails to read too, and that must not be recorded as a half-close.
    _readEnded = true;
    if (!_context.IsCancelled())
    {
        _server.RecordHalfClose(_recordIndex);
    }
    return false;
}

bool ScriptedCall::WriteRaw(const std::string& bytes)
{
    if (!_write(bytes))
    {
        return false;
    }
    ++_written;
    return true;
}

bool ScriptedCall::Sleep(std::chrono::milliseconds duration)
{
    return _server.WaitWhileRunning(_context, std::chrono::steady_clock::now() + duration);
}

void ScriptedCall::WaitForCancel()
{
    // With the latest possible time point the wait can end only by cancellation or shutdown, so
    // its result says nothing new.
    _server.WaitWhileRunning(_context, std::chrono::steady_clock::time_point::max());
}

void ScriptedCall::Cancel()
{
    _context.TryCancel();
}

bool ScriptedCall::IsCancelled() const
{
    return _context.IsCancelled();
}

} // namespace Vantrel::ScriptedBackend
