/*
 * Refreshes the account through the client given at construction, or else through the registered
 * one looked up at each call. The returned user data is dropped; callers learn only of completion
 * or of an exception, which passes through the task.
 */
#include "ui/title/FrontendAccountSync.h"

#include "backend/frontend/FrontendServiceClient.h"
#include "match/core/backend/IFrontendServiceClient.h"

#include <stdexcept>

namespace Vantrel::UI
{

Platform::Task<void> FrontendAccountSync::Sync()
{
    if (_client != nullptr)
    {
        Platform::Task<std::shared_ptr<Engine::UserData>> call = _client->Sync();
        co_await call;
        co_return;
    }
    Engine::IFrontendServiceClient* registered = Engine::IFrontendServiceClient::Instance();
    if (registered == nullptr)
    {
        throw std::runtime_error("no frontend client to refresh the account through");
    }
    Platform::Task<std::shared_ptr<Engine::UserData>> call = registered->Sync();
    co_await call;
}

} // namespace Vantrel::UI
