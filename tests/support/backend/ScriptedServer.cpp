#include "tests/support/backend/ScriptedServer.h"

#include "protocol/ProtocolSchema.h"
#include "tests/support/backend/ScriptedService.h"

#include <google/protobuf/descriptor.h>
#include <grpc/grpc.h>
#include <grpc/support/time.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>
#include <grpcpp/server_context.h>

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Testing
{

namespace
{

// Waits are cut into slices so that a client's cancellation, which signals no condition variable, is seen.
constexpr auto kPollSlice = std::chrono::milliseconds(5);
} // namespace

ScriptedServer::ScriptedServer() : _service(std::make_unique<ScriptedService>(*this))
{
    Start(grpc::InsecureServerCredentials());
}

ScriptedServer::ScriptedServer(const std::string& certificatePem, const std::string& privateKeyPem)
    : _secure(true), _service(std::make_unique<ScriptedService>(*this))
{
    grpc::SslServerCredentialsOptions options;
    options.pem_key_cert_pairs.push_back({privateKeyPem, certificatePem});
    Start(grpc::SslServerCredentials(options));
}

std::string ScriptedServer::Url() const
{
    return (_secure ? "https://" : "http://") + _address;
}

ScriptedServer::ScriptedServer(std::chrono::milliseconds minimumPingInterval)
    : _service(std::make_unique<ScriptedService>(*this))
{
    Start(grpc::InsecureServerCredentials(), minimumPingInterval);
}

// `minimumPingInterval`: the shortest interval of a client's keep-alive pings the server takes without
// counting them against it.
void ScriptedServer::Start(const std::shared_ptr<grpc::ServerCredentials>& credentials,
                           std::chrono::milliseconds minimumPingInterval)
{
    grpc::ServerBuilder builder;
    builder.AddListeningPort("127.0.0.1:0", credentials, &_port);
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS,
                               static_cast<int>(minimumPingInterval.count()));
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    builder.RegisterService(_service.get());
    _server = builder.BuildAndStart();
    if (!_server || _port == 0)
    {
        throw std::runtime_error("the scripted server could not listen on 127.0.0.1");
    }
    _address = "127.0.0.1:" + std::to_string(_port);
}

ScriptedServer::~ScriptedServer()
{
    Shutdown();
}

void ScriptedServer::Shutdown()
{
    {
        std::lock_guard lock(_mutex);
        if (_stopping)
        {
            return;
        }
        _stopping = true;
    }
    _changed.notify_all();
    // Calls still running after the grace period are cancelled; Shutdown returns once every handler is done.
    _server->Shutdown(std::chrono::system_clock::now() + std::chrono::milliseconds(200));
    _server->Wait();
}

const google::protobuf::MethodDescriptor& ScriptedServer::MethodOf(std::string_view path)
{
    const auto* method = Commons::ProtocolSchema::FindMethod(path);
    if (method == nullptr)
    {
        throw std::invalid_argument("no protocol procedure has the path " + std::string(path));
    }
    return *method;
}

void ScriptedServer::Enqueue(std::string_view path, CallScript script)
{
    script.Validate(MethodOf(path));
    std::lock_guard lock(_mutex);
    auto found = _scripts.find(path);
    if (found == _scripts.end())
    {
        found = _scripts.emplace(std::string(path), MethodScripts{}).first;
    }
    found->second.queued.push_back(std::move(script));
}

void ScriptedServer::SetDefault(std::string_view path, CallScript script)
{
    script.Validate(MethodOf(path));
    std::lock_guard lock(_mutex);
    auto found = _scripts.find(path);
    if (found == _scripts.end())
    {
        found = _scripts.emplace(std::string(path), MethodScripts{}).first;
    }
    found->second.fallback = std::move(script);
}

void ScriptedServer::ClearScripts()
{
    std::lock_guard lock(_mutex);
    _scripts.clear();
}

std::vector<RecordedCall> ScriptedServer::Calls() const
{
    std::lock_guard lock(_mutex);
    return _calls;
}

std::vector<RecordedCall> ScriptedServer::Calls(std::string_view path) const
{
    std::lock_guard lock(_mutex);
    std::vector<RecordedCall> calls;
    std::copy_if(_calls.begin(), _calls.end(), std::back_inserter(calls),
                 [path](const RecordedCall& call) { return call.Method() == path; });
    return calls;
}

bool ScriptedServer::WaitForCalls(std::string_view path, std::size_t count,
                                  std::chrono::milliseconds timeout) const
{
    return WaitUntil(
        [path, count](const std::vector<RecordedCall>& calls)
        {
            return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(),
                                                          [path](const RecordedCall& call)
                                                          { return call.Method() == path; })) >= count;
        },
        timeout);
}

bool ScriptedServer::WaitUntil(const std::function<bool(const std::vector<RecordedCall>&)>& condition,
                               std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return condition(_calls); });
}

std::vector<std::string> ScriptedServer::MethodPaths()
{
    std::vector<std::string> paths;
    for (const auto* service : Commons::ProtocolSchema::Services())
    {
        for (int i = 0; i < service->method_count(); ++i)
        {
            paths.push_back(Commons::ProtocolSchema::MethodPath(*service->method(i)));
        }
    }
    return paths;
}

grpc::Status ScriptedServer::Serve(const google::protobuf::MethodDescriptor& method, const std::string& path,
                                   grpc::ServerContext& context, const std::string* unaryRequest,
                                   ScriptedCall::ReadFunction read, ScriptedCall::WriteFunction write)
{
    const auto kind = Commons::ProtocolSchema::Kind(method);
    std::size_t index = 0;
    std::optional<CallScript> script;
    {
        RecordedCall record;
        record._method = path;
        for (const auto& [key, value] : context.client_metadata())
        {
            record._metadata.emplace(std::string(key.data(), key.size()),
                                     std::string(value.data(), value.size()));
        }
        const gpr_timespec deadline = context.raw_deadline();
        record._hasDeadline = gpr_time_cmp(deadline, gpr_inf_future(deadline.clock_type)) != 0;
        if (unaryRequest != nullptr)
        {
            record._requests.push_back(*unaryRequest);
            record._clientHalfClosed = true;
        }

        std::lock_guard lock(_mutex);
        index = _calls.size();
        _calls.push_back(std::move(record));
        const auto found = _scripts.find(path);
        if (found != _scripts.end())
        {
            if (!found->second.queued.empty())
            {
                script = std::move(found->second.queued.front());
                found->second.queued.pop_front();
            }
            else if (found->second.fallback)
            {
                script = found->second.fallback;
            }
        }
    }
    _changed.notify_all();

    grpc::Status status(grpc::StatusCode::UNIMPLEMENTED, "");
    if (script)
    {
        ScriptedCall call(*this, index, path, kind, context, std::move(read), std::move(write));
        try
        {
            status = script->Run(call);
        }
        catch (const std::exception& error)
        {
            status =
                grpc::Status(grpc::StatusCode::INTERNAL, std::string("the script failed: ") + error.what());
        }
        if (status.ok() && !method.server_streaming() && !call.HasWritten() && !script->EndsWithoutAnswer())
        {
            status = grpc::Status(grpc::StatusCode::INTERNAL, "the script gave no answer");
        }
    }

    {
        std::lock_guard lock(_mutex);
        auto& record = _calls[index];
        record._finished = true;
        record._cancelled = context.IsCancelled();
        record._status = status.error_code();
        record._statusDetail = status.error_message();
    }
    _changed.notify_all();
    return status;
}

void ScriptedServer::RecordRequest(std::size_t index, const std::string& bytes)
{
    {
        std::lock_guard lock(_mutex);
        _calls[index]._requests.push_back(bytes);
    }
    _changed.notify_all();
}

void ScriptedServer::RecordHalfClose(std::size_t index)
{
    {
        std::lock_guard lock(_mutex);
        _calls[index]._clientHalfClosed = true;
    }
    _changed.notify_all();
}

bool ScriptedServer::WaitWhileRunning(grpc::ServerContext& context,
                                      std::chrono::steady_clock::time_point until)
{
    std::unique_lock lock(_mutex);
    while (!_stopping && !context.IsCancelled())
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
        {
            return true;
        }
        _changed.wait_until(lock, std::min(until, now + kPollSlice));
    }
    return false;
}

} // namespace Vantrel::Testing
