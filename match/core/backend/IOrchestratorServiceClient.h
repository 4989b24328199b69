#pragma once

#include "definition/common.pb.h"

#include <vector>

namespace Vantrel::Engine
{

// What the match session needs of the dedicated server's orchestrator client: the players the match was
// reserved for. The client registers itself as the process's one instance.
class IOrchestratorServiceClient
{
public:
    virtual ~IOrchestratorServiceClient() = default;

    // Takes the current stage's endpoint and certificate and writes the connection settings again (after a
    // stage or region change). A client without a connection of its own has nothing to do.
    virtual void Init() {}

    // The reserved players, or null on a client and before the reservation is known.
    virtual const std::vector<commons::PlayerEntry>* Players() const = 0;

    static IOrchestratorServiceClient* Instance() { return Slot(); }
    static void SetInstance(IOrchestratorServiceClient* client) { Slot() = client; }

private:
    static IOrchestratorServiceClient*& Slot()
    {
        static IOrchestratorServiceClient* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
