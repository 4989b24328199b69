#include "tools/localservices/LocalServicesServer.h"

#include "platform/net/SessionDirectoryServer.h"
#include "platform/services/LocalGuestIdentity.h"
#include "tools/localservices/StateFileError.h"
#include "tools/scriptedbackend/ScriptedCall.h"
#include "tools/scriptedbackend/ScriptedServer.h"

namespace Vantrel::LocalServices
{

LocalServicesServer::LocalServicesServer(Scenario scenario, std::optional<std::filesystem::path> stateFile,
                                         const ScriptedBackend::ServerOptions& listen, LogFunction log,
                                         std::optional<int> directoryPort)
    : _scenario(std::move(scenario)), _store(_scenario), _parties(_store), _log(std::move(log))
{
    if (stateFile)
    {
        _stateFile.emplace(std::move(*stateFile));
        LoadState();
    }
    ScriptedBackend::ServerOptions options = listen;
    // A long-running server keeps no record of its calls.
    options.recordCalls = false;
    _server = std::make_unique<ScriptedBackend::ScriptedServer>(options);
    RegisterAccountProcedures();
    RegisterSocialProcedures();
    RegisterMapProcedures();
    RegisterPartyProcedures();
    RegisterOrchestratorProcedures();
    RegisterPresenceProcedures();
    RegisterMatchmakingProcedures();
    if (directoryPort)
    {
        if (*directoryPort < 0 || *directoryPort > 65535)
        {
            throw std::runtime_error("the port " + std::to_string(*directoryPort) + " is outside 0-65535");
        }
        Platform::Net::SessionDirectoryServer::Options options;
        options.Host = listen.host;
        options.Port = static_cast<std::uint16_t>(*directoryPort);
        _directory = std::make_unique<Platform::Net::SessionDirectoryServer>(options);
    }
}

LocalServicesServer::~LocalServicesServer()
{
    Shutdown();
}

const std::string& LocalServicesServer::Address() const
{
    return _server->Address();
}

int LocalServicesServer::Port() const
{
    return _server->Port();
}

void LocalServicesServer::EnableMatchmaking(MatchmakingQueue::Options options, IMatchServerLauncher& launcher)
{
    std::lock_guard lock(_mutex);
    _matchmaking.emplace(std::move(options));
    _launcher = &launcher;
}

const std::vector<int>& LocalServicesServer::AdditionalPorts() const
{
    return _server->AdditionalPorts();
}

int LocalServicesServer::DirectoryPort() const
{
    return _directory ? _directory->Port() : 0;
}

std::size_t LocalServicesServer::AccountCount() const
{
    std::lock_guard lock(_mutex);
    return _store.AccountCount();
}

void LocalServicesServer::Shutdown()
{
    _directory.reset();
    _outbox.CloseAll();
    if (_server)
    {
        _server->Shutdown();
    }
}

void LocalServicesServer::LoadState()
{
    const auto document = _stateFile->Read();
    if (!document)
    {
        _kept = _store.ToJson();
        return;
    }
    try
    {
        _store.FromJson(*document);
    }
    catch (const std::runtime_error& error)
    {
        throw StateFileError(_stateFile->Path().string(), error.what());
    }
    _kept = *document;
}

grpc::Status LocalServicesServer::KeepState()
{
    if (!_stateFile)
    {
        return grpc::Status::OK;
    }
    auto document = _store.ToJson();
    try
    {
        _stateFile->Write(document);
    }
    catch (const std::exception& error)
    {
        // The change is undone: a call that failed has changed nothing.
        _store.FromJson(_kept);
        return grpc::Status(grpc::StatusCode::UNAVAILABLE,
                            std::string("the state could not be kept: ") + error.what());
    }
    _kept = std::move(document);
    return grpc::Status::OK;
}

std::string LocalServicesServer::CallerOf(const ScriptedBackend::ScriptedCall& call)
{
    const auto token = call.Header("token");
    if (!token)
    {
        return {};
    }
    const auto first = token->find('.');
    const auto last = token->rfind('.');
    if (first == std::string::npos || last == first)
    {
        return {};
    }
    std::string userId = token->substr(first + 1, last - first - 1);
    return Platform::Services::LocalGuestIdentity::IsGuestToken(*token, userId) ? userId : std::string();
}

} // namespace Vantrel::LocalServices
