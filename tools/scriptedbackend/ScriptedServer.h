#pragma once

#include "tools/scriptedbackend/CallScript.h"
#include "tools/scriptedbackend/RecordedCall.h"
#include "tools/scriptedbackend/ScriptedCall.h"
#include "tools/scriptedbackend/ServerOptions.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf
{
class MethodDescriptor;
} // namespace google::protobuf

namespace grpc
{
class Server;
class ServerCredentials;
class ServerContext;
} // namespace grpc

namespace Vantrel::ScriptedBackend
{

class ScriptedService;

// A real gRPC server for tests, listening on 127.0.0.1 on a free port, that serves every procedure of the
// protocol's frontend and orchestrator services by the kind its schema declares (unary, client-streaming,
// duplex-streaming). Each call of a procedure takes the next script queued for it, else the procedure's
// default script; a procedure without either answers UNIMPLEMENTED with an empty detail. Every call is
// recorded: method path, metadata, each request read, how it ended. Thread-safe; the server stops when
// destroyed. Made with a certificate and key (PEM), it speaks TLS only. It lets clients ping an open
// connection every 20 s (down to every 10 s, or the interval it is made with) to keep it alive.
//
//     ScriptedBackend::ScriptedServer server;
//     server.Enqueue("/frontend.Sync/Sync", ScriptedBackend::CallScript().Answer(syncResponse));
//     auto channel = grpc::CreateChannel(server.Address(), grpc::InsecureChannelCredentials());
//     ... call through the generated stub ...
//     EXPECT_EQ(server.Calls("/frontend.Sync/Sync").at(0).Header("token"), "id-token");
class ScriptedServer
{
public:
    ScriptedServer();
    // A plaintext server that takes keep-alive pings as often as every `minimumPingInterval` (for tests that
    // shorten the clients' ping interval).
    explicit ScriptedServer(std::chrono::milliseconds minimumPingInterval);
    // A plaintext server listening where `options` says. Throws std::runtime_error when it cannot listen
    // there (an address of no interface, a port in use).
    explicit ScriptedServer(const ServerOptions& options);
    // A TLS server presenting `certificatePem` (the chain, leaf first) with `privateKeyPem`.
    ScriptedServer(const std::string& certificatePem, const std::string& privateKeyPem);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    // "127.0.0.1:<port>", ready for a channel.
    const std::string& Address() const { return _address; }
    int Port() const { return _port; }
    // The ports of the options' additionalPorts, as bound, in their order.
    const std::vector<int>& AdditionalPorts() const { return _additionalPorts; }
    bool IsSecure() const { return _secure; }
    // "https://127.0.0.1:<port>" or "http://127.0.0.1:<port>", as a backend address names it.
    std::string Url() const;

    // Queues a script for the next call of `path` ("/frontend.Sync/Sync"). Throws std::invalid_argument for
    // a path that is no protocol procedure or a script that cannot serve it.
    void Enqueue(std::string_view path, CallScript script);
    // The script for every call of `path` that finds its queue empty.
    void SetDefault(std::string_view path, CallScript script);
    void ClearScripts();

    // Snapshots of the calls received so far, in order of arrival (none when the server records no calls).
    std::vector<RecordedCall> Calls() const;
    std::vector<RecordedCall> Calls(std::string_view path) const;

    // Waits until at least `count` calls of `path` have arrived; false on time-out.
    bool WaitForCalls(std::string_view path, std::size_t count,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until `condition` holds for the calls received; false on time-out.
    bool WaitUntil(const std::function<bool(const std::vector<RecordedCall>&)>& condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // Cancels the calls still running and stops the server; the destructor does it too.
    void Shutdown();

    // Every method path the server serves.
    static std::vector<std::string> MethodPaths();

private:
    friend class ScriptedService;
    friend class ScriptedCall;

    struct MethodScripts
    {
        std::deque<CallScript> queued;
        std::optional<CallScript> fallback;
    };

    void Start(const std::shared_ptr<grpc::ServerCredentials>& credentials,
               const ServerOptions& options = {});
    grpc::Status Serve(const google::protobuf::MethodDescriptor& method, const std::string& path,
                       grpc::ServerContext& context, const std::string* unaryRequest,
                       ScriptedCall::ReadFunction read, ScriptedCall::WriteFunction write);
    void RecordRequest(std::size_t index, const std::string& bytes);
    void RecordHalfClose(std::size_t index);
    // Waits until `until`; false when the call is cancelled or the server stops first.
    bool WaitWhileRunning(grpc::ServerContext& context, std::chrono::steady_clock::time_point until);

    static const google::protobuf::MethodDescriptor& MethodOf(std::string_view path);

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    bool _stopping = false;
    bool _recordCalls = true;
    std::map<std::string, MethodScripts, std::less<>> _scripts;
    std::vector<RecordedCall> _calls;

    std::string _address;
    int _port = 0;
    std::vector<int> _additionalPorts;
    bool _secure = false;
    std::unique_ptr<ScriptedService> _service;
    std::unique_ptr<grpc::Server> _server;
};

} // namespace Vantrel::ScriptedBackend
