#pragma once

// The lobby's view of the frontend client, for the screen tests: the real client over gRPC to the scripted
// server, seen through the session's interface. Each call awaits the client's own typed call, which the
// scripted server always answers (or fails), so no frame outlives its call.

#include "backend/frontend/FrontendServiceClient.h"
#include "match/core/backend/IFrontendServiceClient.h"

#include <memory>

namespace Vantrel::Testing
{

class FrontendClientSeam final : public Engine::IFrontendServiceClient
{
public:
    explicit FrontendClientSeam(Engine::FrontendServiceClient& client) : _client(client)
    {
        _previous = Instance();
        SetInstance(this);
    }
    ~FrontendClientSeam() override
    {
        if (Instance() == this)
        {
            SetInstance(_previous);
        }
    }
    FrontendClientSeam(const FrontendClientSeam&) = delete;
    FrontendClientSeam& operator=(const FrontendClientSeam&) = delete;

    Platform::Task<Catalog> GetCatalog() override { return _client.GetCatalog(); }
    Platform::Task<void> GetLayout() override { return Untyped(_client.GetLayout()); }
    Platform::Task<void> Sync() override { return Untyped(_client.Sync()); }
    void HandleMatchmakeResponse(const frontend::MatchmakeResponse& answer) override
    {
        _client.HandleMatchmakeResponse(answer);
    }
    void HandleTimeAttackResponse(const frontend::MatchmakeResponse& answer) override
    {
        _client.HandleTimeAttackResponse(answer);
    }

private:
    template <class T> static Platform::Task<void> Untyped(Platform::Task<T> call) { (void)co_await call; }

    Engine::FrontendServiceClient& _client;
    Engine::IFrontendServiceClient* _previous = nullptr;
};

} // namespace Vantrel::Testing
