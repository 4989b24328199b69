#pragma once

#include "ui/lobby/INicknameBackend.h"

namespace Vantrel::Engine
{
class FrontendServiceClient;
}

namespace Vantrel::UI::Lobby
{

// The nickname calls over the frontend service client, which outlives it. Each task ends with its call:
// the client's unary calls end by their deadline, answered or not.
class FrontendNicknameBackend final : public INicknameBackend
{
public:
    explicit FrontendNicknameBackend(Engine::FrontendServiceClient& client) : _client(client) {}

    Platform::Task<void> UpdateNickname(std::string nickname) override;
    Platform::Task<void> Sync() override;

private:
    Engine::FrontendServiceClient& _client;
};

} // namespace Vantrel::UI::Lobby
