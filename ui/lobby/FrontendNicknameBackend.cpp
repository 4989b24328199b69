/*
 * Forwards the nickname calls to the frontend client and awaits them, dropping their results: the
 * caller learns only that a call finished or threw.
 */
#include "ui/lobby/FrontendNicknameBackend.h"

#include "backend/frontend/FrontendServiceClient.h"

namespace Vantrel::UI::Lobby
{

Platform::Task<void> FrontendNicknameBackend::UpdateNickname(std::string nickname)
{
    Platform::Task<std::unique_ptr<frontend::UpdateNicknameResponse>> call =
        _client.UpdateNickname(std::move(nickname));
    co_await call;
}

Platform::Task<void> FrontendNicknameBackend::Sync()
{
    Platform::Task<std::shared_ptr<Engine::UserData>> call = _client.Sync();
    co_await call;
}

} // namespace Vantrel::UI::Lobby
