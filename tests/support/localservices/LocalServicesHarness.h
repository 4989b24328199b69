#pragma once

// The local services in the test's own process, on 127.0.0.1 on a free port, over the repository's default
// scenario (or one given), with a channel to them and guest tokens for made-up players. Include
// "tests/support/localservices/LocalServicesHarness.h"; the test target defines VANTREL_LOCAL_SCENARIO.

#include "definition/sync.grpc.pb.h"
#include "tools/localservices/LocalServicesServer.h"
#include "tools/localservices/ScenarioReader.h"

#include <grpcpp/client_context.h>
#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing::LocalServices
{

// A user id of the guest identity's form (28 letters and digits), distinct for each `seed`.
inline std::string GuestUserId(int seed)
{
    std::string id = "guest" + std::to_string(seed);
    id.append(28 - id.size(), 'x');
    return id;
}

// A guest token the local services take for `userId`.
inline std::string GuestToken(const std::string& userId)
{
    return "guest." + userId + ".0123456789abcdefghijABCDEFGHIJ01";
}

// A folder of the temporary folder for the running test: its name holds the prefix, the process id and the
// test's name (a parameterised test's "/" made "_", so the name stays one folder).
inline std::filesystem::path TestFolder(const std::string& prefix)
{
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

inline Vantrel::LocalServices::Scenario DefaultScenario()
{
    return Vantrel::LocalServices::ScenarioReader::ReadFile(VANTREL_LOCAL_SCENARIO);
}

class LocalServicesHarness
{
public:
    explicit LocalServicesHarness(std::optional<std::filesystem::path> stateFile = std::nullopt,
                                  Vantrel::LocalServices::Scenario scenario = DefaultScenario())
        : _server(std::move(scenario), std::move(stateFile), {},
                  [this](const std::string& line)
                  {
                      std::lock_guard lock(_logMutex);
                      _log.push_back(line);
                  }),
          _channel(grpc::CreateChannel(_server.Address(), grpc::InsecureChannelCredentials()))
    {
    }

    Vantrel::LocalServices::LocalServicesServer& Server() { return _server; }
    const std::shared_ptr<grpc::Channel>& Channel() const { return _channel; }

    // A context that names `userId` by its guest token.
    static std::unique_ptr<grpc::ClientContext> As(const std::string& userId)
    {
        auto context = std::make_unique<grpc::ClientContext>();
        context->AddMetadata("token", GuestToken(userId));
        return context;
    }

    // Signs `userId` in (Sync) and returns its account state; an empty state when the call fails.
    commons::UserState SignIn(const std::string& userId, grpc::Status* status = nullptr)
    {
        auto stub = frontend::Sync::NewStub(_channel);
        frontend::SyncRequest request;
        request.mutable_lastupdated();
        frontend::SyncResponse answer;
        const auto result = stub->Sync(As(userId).get(), request, &answer);
        if (status != nullptr)
        {
            *status = result;
        }
        return answer.userstate();
    }

    std::vector<std::string> Log() const
    {
        std::lock_guard lock(_logMutex);
        return _log;
    }

private:
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
    Vantrel::LocalServices::LocalServicesServer _server;
    std::shared_ptr<grpc::Channel> _channel;
};

} // namespace Vantrel::Testing::LocalServices
