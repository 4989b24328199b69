#pragma once

#include "ui/title/IAccountSync.h"

namespace Vantrel::Engine
{
class FrontendServiceClient;
}

namespace Vantrel::UI
{

// The account refresh through a frontend service client that outlives it; without one, through the
// process's registered frontend client, and without that it fails.
class FrontendAccountSync final : public IAccountSync
{
public:
    FrontendAccountSync() = default;
    explicit FrontendAccountSync(Engine::FrontendServiceClient& client) : _client(&client) {}

    Platform::Task<void> Sync() override;

private:
    Engine::FrontendServiceClient* _client = nullptr;
};

} // namespace Vantrel::UI
