#pragma once

#include <google/protobuf/message.h>
#include <grpcpp/support/status.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::ScriptedBackend
{

class ScriptedServer;

// What the scripted server saw of one call: its method path, the client's metadata, every request message
// it read (as raw bytes, in order) and how the call ended.
class RecordedCall
{
public:
    const std::string& Method() const { return _method; }
    const std::multimap<std::string, std::string>& Metadata() const { return _metadata; }

    // The first value of a metadata entry (keys are lower case on the wire), if the client sent one.
    std::optional<std::string> Header(std::string_view key) const;

    // Whether the client set a deadline on the call.
    bool HasDeadline() const { return _hasDeadline; }

    const std::vector<std::string>& Requests() const { return _requests; }
    std::size_t RequestCount() const { return _requests.size(); }

    // Request `index` parsed as `M`; throws std::out_of_range or std::runtime_error.
    template <typename M> M Request(std::size_t index = 0) const
    {
        M message;
        if (!message.ParseFromString(_requests.at(index)))
        {
            throw std::runtime_error("recorded request does not parse as " + message.GetTypeName());
        }
        return message;
    }

    // Request `index` parsed as the method's request type.
    std::unique_ptr<google::protobuf::Message> DecodedRequest(std::size_t index = 0) const;

    // The client ended its side of the stream (for a unary call: always).
    bool ClientHalfClosed() const { return _clientHalfClosed; }
    // The call was cancelled (by the client, or by the server's shutdown) before it ended.
    bool Cancelled() const { return _cancelled; }
    bool Finished() const { return _finished; }
    // The status the server ended the call with; meaningful once Finished().
    grpc::StatusCode Status() const { return _status; }
    const std::string& StatusDetail() const { return _statusDetail; }

private:
    friend class ScriptedServer;

    std::string _method;
    std::multimap<std::string, std::string> _metadata;
    bool _hasDeadline = false;
    std::vector<std::string> _requests;
    bool _clientHalfClosed = false;
    bool _cancelled = false;
    bool _finished = false;
    grpc::StatusCode _status = grpc::StatusCode::OK;
    std::string _statusDetail;
};

} // namespace Vantrel::ScriptedBackend
