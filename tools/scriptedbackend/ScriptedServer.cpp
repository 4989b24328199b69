/*
 * Runs the gRPC server and decides what each call gets. The constructors build the service and
 * then start listening; from then on gRPC's threads enter Serve, which records the call, picks its
 * script, runs it and completes the record. One mutex guards scripts, records and the stop flag,
 * and it is never held while a script runs, because scripts come back through RecordRequest,
 * RecordHalfClose and WaitWhileRunning, which lock it. One condition variable announces new or
 * changed records and the shutdown, to tests waiting in WaitUntil and to scripts that sleep.
 */
#include "tools/scriptedbackend/ScriptedServer.h"

#include "protocol/ProtocolSchema.h"
#include "tools/scriptedbackend/ScriptedService.h"

#include <google/protobuf/descriptor.h>
#include <grpc/grpc.h>
#include <grpc/support/time.h>
#include <grpcpp/security/server_credentials.h>
#include <grpcpp/server.h>
#include <grpcpp/server_builder.h>
#include <grpcpp/server_context.h>

#include <algorithm>
#include <stdexcept>

namespace Vantrel::ScriptedBackend
{

namespace
{

// Waits are cut into slices so that a client's cancellation, which signals no condition variable, is seen.
constexpr auto kPollSlice = std::chrono::milliseconds(5);
// The record index of a call that a server without recording does not keep.
constexpr std::size_t kUnrecorded = static_cast<std::size_t>(-1);
} // namespace

ScriptedServer::ScriptedServer() : _service(std::make_unique<ScriptedService>(*this))
{
    Start(grpc::InsecureServerCredentials());
}

ScriptedServer::ScriptedServer(const std::string& certificatePem, const std::string& privateKeyPem)
    : _secure(true), _service(std::make_unique<ScriptedService>(*this))
{
    grpc::SslServerCredentialsOptions options;
    // The pair takes the private key first, the reverse of this constructor's parameters.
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
    ServerOptions options;
    options.minimumPingInterval = minimumPingInterval;
    Start(grpc::InsecureServerCredentials(), options);
}

ScriptedServer::ScriptedServer(const ServerOptions& options)
    : _service(std::make_unique<ScriptedService>(*this))
{
    Start(grpc::InsecureServerCredentials(), options);
}

void ScriptedServer::Start(const std::shared_ptr<grpc::ServerCredentials>& credentials,
                           const ServerOptions& options)
{
    // Ports are checked before anything is bound. 0 passes and asks the system for a free port,
    // while 70000 throws.
    for (int port : options.additionalPorts)
    {
        if (port < 0 || port > 65535)
        {
            throw std::runtime_error("the port " + std::to_string(port) + " is outside 0-65535");
        }
    }
    if (options.port < 0 || options.port > 65535)
    {
        throw std::runtime_error("the port " + std::to_string(options.port) + " is outside 0-65535");
    }
    // Set before the server starts, since a handler may read it as soon as BuildAndStart has
    // opened the port.
    _recordCalls = options.recordCalls;
    const std::string where = options.host + ":" + std::to_string(options.port);
    grpc::ServerBuilder builder;
    builder.AddListeningPort(where, credentials, &_port);
    // Each bound port is written back through its slot once the server starts.
    _additionalPorts.assign(options.additionalPorts.size(), 0);
    // The builder holds a pointer to each slot until the server starts, so the vector must have
    // its final size by now and must not be resized before BuildAndStart returns.
    for (std::size_t i = 0; i < options.additionalPorts.size(); ++i)
    {
        builder.AddListeningPort(options.host + ":" + std::to_string(options.additionalPorts[i]), credentials,
                                 &_additionalPorts[i]);
    }
    // A client that pings more often than this has its connection closed by gRPC. The next
    // argument lets clients ping while no call is open.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS,
                               static_cast<int>(options.minimumPingInterval.count()));
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
    // One port, one server: a second server on a port in use fails rather than sharing it.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.RegisterService(_service.get());
    _server = builder.BuildAndStart();
    // A slot still at 0 marks a port that was not bound. One such port fails the whole start, even
    // if the others are listening.
    const bool allBound =
        std::none_of(_additionalPorts.begin(), _additionalPorts.end(), [](int port) { return port == 0; });
    if (!_server || _port == 0 || !allBound)
    {
        std::string others;
        for (int port : options.additionalPorts)
        {
            others += " and " + options.host + ":" + std::to_string(port);
        }
        throw std::runtime_error("the scripted server could not listen on " + where + others);
    }
    _address = options.host + ":" + std::to_string(_port);
}

ScriptedServer::~ScriptedServer()
{
    Shutdown();
}

void ScriptedServer::Shutdown()
{
    {
        std::lock_guard lock(_mutex);
        // Makes a repeated call harmless, such as the destructor's after an explicit Shutdown. The
        // later call returns at once and does not wait for the first to finish.
        if (_stopping)
        {
            return;
        }
        _stopping = true;
    }
    // Wakes the scripts waiting in WaitWhileRunning, so they see the flag and can return within
    // the grace period. The lock is released by now, as they need it to go on.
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
    // Validation comes before the lock and the map, so a bad path or script throws and leaves the
    // queues as they were.
    script.Validate(MethodOf(path));
    std::lock_guard lock(_mutex);
    // The map's std::less<> allows a lookup by string_view; a std::string is built only when the
    // path is new.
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
    // Replaces an earlier default, if there is one, and leaves the queued scripts in place.
    found->second.fallback = std::move(script);
}

void ScriptedServer::ClearScripts()
{
    std::lock_guard lock(_mutex);
    // Calls already running are not affected, since Serve gave each its own script object.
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
    // The predicate is tested before waiting, so a count of 0, or one already reached, returns
    // true at once.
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
    // The condition runs with the mutex held, on the live records and not a copy. It must not call
    // members that lock, such as Calls, or it would deadlock. It is tested at the start, after
    // each wake-up and once more at the time-out.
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

// Handles one call from arrival to final status, on the thread gRPC runs the handler on.
// `unaryRequest` is null for the kinds whose requests arrive through `read`.
grpc::Status ScriptedServer::Serve(const google::protobuf::MethodDescriptor& method, const std::string& path,
                                   grpc::ServerContext& context, const std::string* unaryRequest,
                                   ScriptedCall::ReadFunction read, ScriptedCall::WriteFunction write)
{
    const auto kind = Commons::ProtocolSchema::Kind(method);
    std::size_t index = kUnrecorded;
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
        // gRPC reports a call without a deadline as infinitely far in the future. The comparison
        // uses the deadline's own clock type, because times of different clocks cannot be
        // compared.
        record._hasDeadline = gpr_time_cmp(deadline, gpr_inf_future(deadline.clock_type)) != 0;
        if (unaryRequest != nullptr)
        {
            record._requests.push_back(*unaryRequest);
            record._clientHalfClosed = true;
        }

        // The record is added and the script taken under one lock, so calls of a path take its
        // queued scripts in the same order as they appear in the records.
        std::lock_guard lock(_mutex);
        if (_recordCalls)
        {
            // An index is kept and not a reference, because a later call may make the vector
            // reallocate. It stays right because records are only ever appended.
            index = _calls.size();
            _calls.push_back(std::move(record));
        }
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
                // Copied, as the default must remain for later calls, whereas a queued script is
                // moved out and used once. With A queued and B as default, three calls get A, B,
                // B.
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
            // An exception from the script becomes the call's status, so the record below is still
            // completed.
            status =
                grpc::Status(grpc::StatusCode::INTERNAL, std::string("the script failed: ") + error.what());
        }
        // Unary and client-streaming calls owe one answer. An OK status without one becomes
        // INTERNAL, unless the script says it ends that way on purpose; an error status from the
        // script is left alone.
        if (status.ok() && !method.server_streaming() && !call.HasWritten() && !script->EndsWithoutAnswer())
        {
            status = grpc::Status(grpc::StatusCode::INTERNAL, "the script gave no answer");
        }
    }

    if (index != kUnrecorded)
    {
        // The record is completed before the status goes back to gRPC, so a client that has
        // received this status finds the call finished in the records.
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
    if (index == kUnrecorded)
    {
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _calls[index]._requests.push_back(bytes);
    }
    _changed.notify_all();
}

void ScriptedServer::RecordHalfClose(std::size_t index)
{
    if (index == kUnrecorded)
    {
        return;
    }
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
    // Cancellation and shutdown are tested before the time, so a call cancelled just as the wait
    // runs out still gives false.
    while (!_stopping && !context.IsCancelled())
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
        {
            return true;
        }
        // Sleeps at most one slice and then tests again: a 12 ms wait takes about three rounds of
        // 5, 5 and 2 ms. Waiting releases the mutex, so other calls go on meanwhile. Taking the
        // smaller time also copes with an `until` at the clock's maximum.
        _changed.wait_until(lock, std::min(until, now + kPollSlice));
    }
    return false;
}

} // namespace Vantrel::ScriptedBackend
