#pragma once

#include "match/core/backend/Stage.h"

#include <string>

namespace Vantrel::Engine
{

// The dedicated server's settings, read from its command line. The configuration registers itself as the
// process's one instance.
class IDedicatedServerConfig
{
public:
    virtual ~IDedicatedServerConfig() = default;

    virtual std::string SessionName() const = 0;
    virtual Engine::Stage Stage() const = 0;
    virtual std::string Region() const = 0;
    virtual std::string MapCreatorId() const = 0;
    virtual std::string MapName() const = 0;
    // The text of "-server-type".
    virtual std::string ServerType() const = 0;
    // "-enable-bots" equal to "true" in any case.
    virtual bool BotsEnabled() const = 0;
    // "-difficulty-as-nickname" equal to "true" in any case.
    virtual bool DifficultyAsNickname() const = 0;
    // The backend endpoints and certificate keys its command line gives; an empty text where it gives none,
    // which leaves the stage's own.
    virtual std::string FrontendServiceAddress() const { return {}; }
    virtual std::string FrontendServiceCert() const { return {}; }
    virtual std::string OrchestratorServiceAddress() const { return {}; }
    virtual std::string OrchestratorServiceCert() const { return {}; }
    // The id of this server process ("-server-id") and of the host that runs it ("-host-id"); empty where
    // the command line gives none.
    virtual std::string ServerId() const { return {}; }
    virtual std::string HostId() const { return {}; }
    // "-verbose": the backend transport logs everything it does.
    virtual bool VerboseTransport() const { return false; }

    static IDedicatedServerConfig* Instance() { return Slot(); }
    static void SetInstance(IDedicatedServerConfig* config) { Slot() = config; }

private:
    static IDedicatedServerConfig*& Slot()
    {
        static IDedicatedServerConfig* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
