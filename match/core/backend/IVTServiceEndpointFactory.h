#pragma once

#include "match/core/backend/Stage.h"

#include <string>

namespace Vantrel::Engine
{

// The backend endpoints of the current deployment stage and region. The factory registers itself as the
// process's one instance.
class IVTServiceEndpointFactory
{
public:
    virtual ~IVTServiceEndpointFactory() = default;

    virtual Engine::Stage CurrentStage() const = 0;
    // Stores the stage and writes it to the player preference "CurrentStage".
    virtual void SetCurrentStage(Engine::Stage stage) = 0;
    virtual std::string CurrentRegion() const = 0;
    // Stores the region and writes it to the player preference "CurrentRegion".
    virtual void SetCurrentRegion(const std::string& region) = 0;
    // The address of the current stage's server-status document.
    virtual std::string GetServerStatusUrl() const = 0;
    // Re-creates the frontend and orchestrator clients for the current stage and region and clears the
    // debug room info.
    virtual void InitServiceClients() = 0;

    static IVTServiceEndpointFactory* Instance() { return Slot(); }
    static void SetInstance(IVTServiceEndpointFactory* factory) { Slot() = factory; }

private:
    static IVTServiceEndpointFactory*& Slot()
    {
        static IVTServiceEndpointFactory* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
